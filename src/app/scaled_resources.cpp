#include "app/scaled_resources.h"

#include <ostream>

#include "app/unpack_resources.h"
#include "platform/platform.h"
#include "platform/render_scale.h"

namespace zandivar {

std::string ScaledPakName(int k) {
  if (k <= 1) return kPakFileName;
  const std::string plain = kPakFileName;
  return plain.substr(0, plain.rfind('.')) + "-" + std::to_string(k) + "x.pak";
}

int ChooseRenderScale(Game& g) {
  if (!g.SharpTable) return 1;
  const auto [w, h] = g.Sys->OutputSize(g.FullScreen);
  return RenderScaleFor(w, h, g.Sys->ScreenWidth(), g.Sys->ScreenHeight(), g.Sys->MaxRenderScale());
}

void UnpackScaledResources(Game& g, std::ostream& log) {
  for (int k = g.RenderScale; k > 1; --k) {
    try {
      UnpackResources(g, ScaledPakName(k));
      g.RenderScale = k;
      return;
    } catch (const UnpackError& e) {
      // The failed attempt removed what it wrote.
      g.UnpackAborted = false;
      log << "Zandivar: " << e.what() << " Using " << ScaledPakName(k - 1) << " instead.\n";
    }
  }
  g.RenderScale = 1;
  UnpackResources(g);
}

}  // namespace zandivar
