#pragma once

#include <vector>

#include "platform/surface.h"

namespace zandivar {

// Remembers the last frame sent to the display, so an unchanged frame (the
// table while the game waits for the player) is not uploaded again.
class FrameUploadCache {
 public:
  // True (and the frame is remembered) when frame differs from the last one
  // uploaded, or nothing valid was uploaded yet.
  bool NeedsUpload(const Surface& frame);
  // The display lost what was uploaded: the next frame is sent in any case.
  void Invalidate() { valid_ = false; }

 private:
  std::vector<Pixel> last_;
  int32_t width_ = 0;
  bool valid_ = false;
};

}  // namespace zandivar
