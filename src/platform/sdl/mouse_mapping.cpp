#include "platform/sdl/mouse_mapping.h"

#include <algorithm>
#include <cmath>

namespace zandivar {

LogicalPoint WindowToLogical(int32_t windowX, int32_t windowY, int32_t windowWidth,
                             int32_t windowHeight, int32_t logicalWidth, int32_t logicalHeight,
                             bool wholeScale) {
  if (windowWidth <= 0 || windowHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return {};
  // The same arithmetic as the renderer's logical-size viewport (single
  // precision), so the pointer lands on the pixel the player sees.
  const float wantAspect = static_cast<float>(logicalWidth) / static_cast<float>(logicalHeight);
  const float realAspect = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);
  float scale = 0;
  int32_t offsetX = 0, offsetY = 0;
  if (wholeScale) {
    const int32_t whole = std::max(
        wantAspect > realAspect ? windowWidth / logicalWidth : windowHeight / logicalHeight, 1);
    scale = static_cast<float>(whole);
    offsetX = (windowWidth - logicalWidth * whole) / 2;
    offsetY = (windowHeight - logicalHeight * whole) / 2;
  } else if (std::fabs(wantAspect - realAspect) < 0.0001f) {
    scale = static_cast<float>(windowWidth) / static_cast<float>(logicalWidth);
  } else if (wantAspect > realAspect) {
    // Wider than the window: bars above and below.
    scale = static_cast<float>(windowWidth) / static_cast<float>(logicalWidth);
    const auto shown = static_cast<int32_t>(std::floor(static_cast<float>(logicalHeight) * scale));
    offsetY = (windowHeight - shown) / 2;
  } else {
    // Narrower than the window: bars left and right.
    scale = static_cast<float>(windowHeight) / static_cast<float>(logicalHeight);
    const auto shown = static_cast<int32_t>(std::floor(static_cast<float>(logicalWidth) * scale));
    offsetX = (windowWidth - shown) / 2;
  }
  return {static_cast<int32_t>(std::floor(static_cast<float>(windowX - offsetX) / scale)),
          static_cast<int32_t>(std::floor(static_cast<float>(windowY - offsetY) / scale))};
}

}  // namespace zandivar
