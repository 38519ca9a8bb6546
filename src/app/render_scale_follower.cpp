#include "app/render_scale_follower.h"

#include <ostream>
#include <sstream>

#include "app/heap_use.h"
#include "app/scaled_unpacking.h"
#include "platform/platform.h"
#include "platform/translation.h"
#include "table/load_assets.h"

namespace zandivar {

bool RenderScaleFollower::Follow(int64_t now) {
  if (!g_.SharpTable) return false;
  Platform& sys = *g_.Sys;
  const auto output = sys.ShownOutputSize();
  if (output.first <= 0 || output.second <= 0) return false;
  const PixelScale k = RenderScaleFitting(g_, output);
  if (k != wanted_) {
    wanted_ = k;
    since_ = now;
  }
  if (k == g_.RenderScale) {
    tried_.reset();  // met: a scale tried in vain may be tried again after a change
    return false;
  }
  if (k == tried_ || now - since_ < kRescaleSettleMs || g_.GamePaused) return false;
  tried_ = k;
  return Rescale(k);
}

int64_t RenderScaleFollower::WakeTick() const {
  if (!wanted_ || wanted_ == g_.RenderScale || wanted_ == tried_) return kNoDeadline;
  return since_ + kRescaleSettleMs;
}

bool RenderScaleFollower::Rescale(PixelScale k) {
  Platform& sys = *g_.Sys;
  const PixelScale before = g_.RenderScale;
  const int picturesBefore = g_.PictureScale;
  g_.RenderScale = k;
  try {
    // The pictures are decoded as their files are written, as at the start.
    ScaledUnpacking unpacking(g_, unpacker_, log_);
    unpacking.Begin();
    unpacking.StartDecodingPictures();
    unpacking.Finish();
  } catch (const UnpackError& e) {
    g_.RenderScale = before;
    g_.PictureScale = picturesBefore;
    sys.DecodeAhead({});
    std::ostringstream factor;
    factor << before.Factor();
    // TRANSLATORS: %s is the table's scale in pixels a unit, as 2 or 1.8.
    log_ << "Zandivar: " << e.what() << " "
         << Format(Tr("The table stays at scale %s."), factor.str()) << "\n";
    return false;
  }
  sys.SetRenderScale(g_.RenderScale);
  LoadImages(g_);
  sys.KeepDecodedPicture("", nullptr);
  sys.DecodeAhead({});
  RemoveUnpackedResources(g_, unpacker_);
  ReturnFreedMemory();
  return true;
}

}  // namespace zandivar
