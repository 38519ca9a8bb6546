#include "platform/picture_resample.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace zandivar {
namespace {

// The source pixels under each destination pixel of one axis, with the
// length of each one's share. Lengths are in 1/to-steps of a source pixel,
// so they are whole numbers and the shares of one pixel add up to the source
// scale's steps.
struct AxisTaps {
  std::vector<int32_t> First;  // the first source pixel of destination pixel i
  std::vector<int32_t> Begin;  // where its weights begin in Weights
  std::vector<int32_t> Weights;

  AxisTaps(int32_t destPixels, int32_t sourcePixels, int32_t from, int32_t to) {
    for (int32_t i = 0; i < destPixels; ++i) {
      const int64_t left = int64_t{i} * from, right = left + from;
      const auto first = static_cast<int32_t>(left / to);
      const auto last = static_cast<int32_t>((right + to - 1) / to);  // one past
      First.push_back(std::clamp(first, 0, sourcePixels - 1));
      Begin.push_back(static_cast<int32_t>(Weights.size()));
      // Beyond the source's edge its edge pixel goes on.
      const int32_t base = First.back();
      for (int32_t j = first; j < last; ++j) {
        const int64_t share =
            std::min(right, int64_t{j + 1} * to) - std::max(left, int64_t{j} * to);
        const int32_t at = std::clamp(j, 0, sourcePixels - 1) - base;
        if (at >= static_cast<int32_t>(Weights.size()) - Begin.back())
          Weights.resize(static_cast<size_t>(Begin.back() + at + 1), 0);
        Weights[static_cast<size_t>(Begin.back() + at)] += static_cast<int32_t>(share);
      }
    }
    Begin.push_back(static_cast<int32_t>(Weights.size()));
  }
  int32_t Count(int32_t i) const {
    return Begin[static_cast<size_t>(i) + 1] - Begin[static_cast<size_t>(i)];
  }
  const int32_t* WeightsOf(int32_t i) const {
    return Weights.data() + Begin[static_cast<size_t>(i)];
  }
};

// Red, green, blue (8 bits each) weighted by coverage, and the coverage.
using Sums = std::array<int32_t, 4>;

uint8_t Channel(int32_t sum, int32_t weight) {
  return static_cast<uint8_t>((sum + weight / 2) / weight);
}

Pixel ToPixel(const Sums& s) {
  auto reduce = [](uint8_t c, int32_t levels) { return (c * levels + 127) / 255; };
  const int32_t w = s[3];
  return static_cast<Pixel>((reduce(Channel(s[0], w), 31) << 11) |
                            (reduce(Channel(s[1], w), 63) << 5) | reduce(Channel(s[2], w), 31));
}

}  // namespace

Surface Resampled(const Surface& src, PixelScale to) {
  const int32_t w = src.LogicalWidth(), h = src.LogicalHeight();
  Surface out(w, h, to);
  if (src.HasColorKey()) out.SetColorKey(src.ColorKey());
  if (src.Scale() == to) {
    for (int32_t y = 0; y < out.Height(); ++y)
      std::copy(src.Row(y), src.Row(y) + out.Width(), out.MutableRow(y));
    return out;
  }
  if (src.Width() == 0 || src.Height() == 0 || out.Width() == 0 || out.Height() == 0) return out;
  const int32_t from = src.Scale().Steps(), into = to.Steps();
  const AxisTaps across(out.Width(), src.Width(), from, into);
  const AxisTaps down(out.Height(), src.Height(), from, into);
  const bool keyed = src.HasColorKey();
  const Pixel key = src.ColorKey();

  // Across first: each source row becomes a row of sums of the output's width.
  std::vector<Sums> rows(static_cast<size_t>(src.Height()) * static_cast<size_t>(out.Width()));
  std::vector<Sums> expanded(static_cast<size_t>(src.Width()));
  for (int32_t y = 0; y < src.Height(); ++y) {
    const Pixel* in = src.Row(y);
    for (int32_t x = 0; x < src.Width(); ++x) {
      const Pixel p = in[x];
      if (keyed && p == key) {
        expanded[static_cast<size_t>(x)] = {0, 0, 0, 0};
        continue;
      }
      const int32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
      expanded[static_cast<size_t>(x)] = {(r << 3) | (r >> 2), (g << 2) | (g >> 4),
                                          (b << 3) | (b >> 2), 1};
    }
    Sums* row = rows.data() + static_cast<size_t>(y) * static_cast<size_t>(out.Width());
    for (int32_t i = 0; i < out.Width(); ++i) {
      const Sums* first = expanded.data() + across.First[static_cast<size_t>(i)];
      const int32_t* weights = across.WeightsOf(i);
      Sums s{};
      for (int32_t t = 0; t < across.Count(i); ++t)
        for (size_t c = 0; c < 4; ++c) s[c] += weights[t] * first[t][c];
      row[i] = s;
    }
  }
  // Then down, into the output's pixels.
  const int64_t whole = int64_t{from} * from;
  for (int32_t j = 0; j < out.Height(); ++j) {
    const int32_t firstRow = down.First[static_cast<size_t>(j)];
    const int32_t* weights = down.WeightsOf(j);
    Pixel* line = out.MutableRow(j);
    for (int32_t i = 0; i < out.Width(); ++i) {
      Sums s{};
      for (int32_t t = 0; t < down.Count(j); ++t) {
        const Sums& in = rows[static_cast<size_t>(firstRow + t) * static_cast<size_t>(out.Width()) +
                              static_cast<size_t>(i)];
        for (size_t c = 0; c < 4; ++c) s[c] += weights[t] * in[c];
      }
      if (2 * int64_t{s[3]} < whole) {
        line[i] = keyed ? key : 0;
        continue;
      }
      const Pixel p = ToPixel(s);
      // The nearest colour that is not the key.
      line[i] = keyed && p == key ? static_cast<Pixel>(p ^ 1) : p;
    }
  }
  return out;
}

}  // namespace zandivar
