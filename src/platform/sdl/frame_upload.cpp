#include "platform/sdl/frame_upload.h"

#include <algorithm>
#include <cstring>

namespace zandivar {

namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull, kPrime2 = 0xC2B2AE3D27D4EB4Full;

uint64_t RotateLeft(uint64_t v, int n) {
  return (v << n) | (v >> (64 - n));
}

// One word into one lane: a bijection of the lane for any word, and of the
// word for any lane, so a lane that took one other word ends other.
uint64_t Round(uint64_t lane, uint64_t word) {
  return RotateLeft(lane + word * kPrime2, 31) * kPrime1;
}

}  // namespace

uint64_t RowFingerprint(const Pixel* row, int32_t n) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(row);
  const size_t size = static_cast<size_t>(n) * sizeof(Pixel);
  uint64_t lane[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
  size_t at = 0;
  // Four lanes side by side keep the multiplier busy.
  for (; at + 32 <= size; at += 32)
    for (int k = 0; k < 4; ++k) {
      uint64_t word = 0;
      std::memcpy(&word, bytes + at + 8 * k, 8);
      lane[k] = Round(lane[k], word);
    }
  for (int k = 0; at < size; at += 8, ++k) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + at, std::min<size_t>(8, size - at));
    lane[k] = Round(lane[k], word);
  }
  // Each lane reaches the sum through a bijection of its own.
  return RotateLeft(lane[0], 1) + RotateLeft(lane[1], 7) + RotateLeft(lane[2], 12) +
         RotateLeft(lane[3], 18);
}

RowSpan FrameUploadCache::ChangedRows(const Surface& frame, RowSpan within) {
  const int32_t w = frame.Width(), h = frame.Height();
  auto fingerprint = [&](int32_t y) { return RowFingerprint(frame.Row(y), w); };
  if (!valid_ || width_ != w || rows_.size() != static_cast<size_t>(h)) {
    rows_.resize(static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y) rows_[static_cast<size_t>(y)] = fingerprint(y);
    width_ = w;
    valid_ = true;
    return {0, h};
  }
  // Each row of `within` is fingerprinted once: from the top down to the
  // first change, from the bottom up to the last, then the rows between.
  auto changed = [&](int32_t y) {
    const uint64_t now = fingerprint(y);
    uint64_t& kept = rows_[static_cast<size_t>(y)];
    if (now == kept) return false;
    kept = now;
    return true;
  };
  RowSpan rows{std::clamp(within.First, 0, h), std::clamp(within.Last, 0, h)};
  while (rows.First < rows.Last && !changed(rows.First)) ++rows.First;
  if (rows.Empty()) return {0, 0};
  while (rows.Last - 1 > rows.First && !changed(rows.Last - 1)) --rows.Last;
  for (int32_t y = rows.First + 1; y < rows.Last - 1; ++y)
    rows_[static_cast<size_t>(y)] = fingerprint(y);
  return rows;
}

void ExpandRowToXrgb(const Pixel* in, uint32_t* out, int32_t n) {
  // A channel's bits times 33 (or 65 for green's six) put a copy of them
  // right after themselves; the shift keeps the top eight. All of it fits in
  // 16 bits, so the compiler works on eight pixels at once.
  for (int32_t i = 0; i < n; ++i) {
    const Pixel p = in[i];
    const auto r = static_cast<uint16_t>(((p >> 11) * 33) >> 2);
    const auto g = static_cast<uint16_t>((((p >> 5) & 63) * 65) >> 4);
    const auto b = static_cast<uint16_t>(((p & 31) * 33) >> 2);
    out[i] = (uint32_t{r} << 16) | static_cast<uint16_t>((g << 8) | b);
  }
}

}  // namespace zandivar
