#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace zandivar {

// Rows first to last - 1 of a frame; empty when first == last.
struct RowSpan {
  int32_t First = 0;
  int32_t Last = 0;
  bool Empty() const { return First >= Last; }
};

// Remembers the last frame sent to the display, so only the rows that changed
// since are converted and uploaded again.
class FrameUploadCache {
 public:
  // The rows in which frame differs from the last one uploaded (all of them
  // when nothing valid was uploaded yet); they are remembered as uploaded.
  // Only the rows of `within` are compared: the caller knows the others are
  // as uploaded.
  RowSpan ChangedRows(const Surface& frame, RowSpan within);
  RowSpan ChangedRows(const Surface& frame) { return ChangedRows(frame, {0, frame.Height()}); }
  // The display lost what was uploaded: the next frame is sent whole.
  void Invalidate() { valid_ = false; }

 private:
  std::vector<Pixel> last_;
  int32_t width_ = 0;
  bool valid_ = false;
};

// Converts n RGB565 pixels to the display's 32-bit XRGB8888, each channel's
// low bits filled from its top bits.
void ExpandRowToXrgb(const Pixel* in, uint32_t* out, int32_t n);

}  // namespace zandivar
