/*
 * Finds the band of rows that differ from the last frame and widens 16-bit pixels for upload.
 * ChangedRows updates its copy as it compares, so a caller whose upload fails must call
 * Invalidate, or those rows would count as sent.
 */
#include "platform/sdl/frame_upload.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/decode/picture_decode.h"

namespace zandivar {

RowSpan FrameUploadCache::ChangedRows(const Surface& frame, RowSpan within) {
  const std::vector<Pixel>& pixels = frame.Pixels();
  const int32_t w = frame.Width(), h = frame.Height();
  // Equal width and pixel count mean equal height, so the row offsets below stay inside both
  // buffers.
  if (!valid_ || width_ != w || last_.size() != pixels.size()) {
    last_ = pixels;
    width_ = w;
    valid_ = true;
    return {0, h};
  }
  const size_t rowBytes = static_cast<size_t>(w) * sizeof(Pixel);
  auto same = [&](int32_t y) {
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w);
    return std::memcmp(last_.data() + at, pixels.data() + at, rowBytes) == 0;
  };
  // Shrinks from both ends to one band: if only rows 10 and 50 differ, the result is {10, 51},
  // equal rows between included.
  RowSpan rows{std::clamp(within.First, 0, h), std::clamp(within.Last, 0, h)};
  while (rows.First < rows.Last && same(rows.First)) ++rows.First;
  while (rows.Last > rows.First && same(rows.Last - 1)) --rows.Last;
  if (rows.Empty()) return {0, 0};
  const size_t at = static_cast<size_t>(rows.First) * static_cast<size_t>(w);
  std::memcpy(last_.data() + at, pixels.data() + at,
              static_cast<size_t>(rows.Last - rows.First) * rowBytes);
  return rows;
}

void ExpandRowToXrgb(const Pixel* in, uint32_t* out, int32_t n) {
  // One table for all 65,536 pixels, filled once by the one expansion routine.
  static const std::unique_ptr<std::array<uint32_t, 65536>> table = [] {
    auto t = std::make_unique<std::array<uint32_t, 65536>>();
    for (uint32_t p = 0; p < t->size(); ++p) {
      unsigned char r = 0, g = 0, b = 0;
      ExpandRgb565(static_cast<Pixel>(p), r, g, b);
      (*t)[p] = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    }
    return t;
  }();
  for (int32_t i = 0; i < n; ++i) out[i] = (*table)[in[i]];
}

}  // namespace zandivar
