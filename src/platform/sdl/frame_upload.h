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

// A 64-bit fingerprint of n pixels. A change within one aligned run of four
// pixels always changes it; any other change leaves it equal by chance only,
// about once in 2^64 rows.
uint64_t RowFingerprint(const Pixel* row, int32_t n);

// Remembers a fingerprint of each row of the last frame sent to the display,
// so only the rows that changed since are converted and uploaded again. A
// changed row missed by chance would show its old pixels until it changes
// again; at 1,080 rows and 60 frames a second that is expected once in some
// ten million years of play, and the rows are not chosen to collide.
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
  std::vector<uint64_t> rows_;
  int32_t width_ = 0;
  bool valid_ = false;
};

// Converts n RGB565 pixels to the display's 32-bit XRGB8888, each channel's
// low bits filled from its top bits.
void ExpandRowToXrgb(const Pixel* in, uint32_t* out, int32_t n);

}  // namespace zandivar
