#include "platform/sdl/frame_upload.h"

#include <cstring>

namespace zandivar {

bool FrameUploadCache::NeedsUpload(const Surface& frame) {
  const std::vector<Pixel>& pixels = frame.Pixels();
  if (valid_ && width_ == frame.Width() && last_.size() == pixels.size() &&
      std::memcmp(last_.data(), pixels.data(), pixels.size() * sizeof(Pixel)) == 0) {
    return false;
  }
  last_ = pixels;
  width_ = frame.Width();
  valid_ = true;
  return true;
}

}  // namespace zandivar
