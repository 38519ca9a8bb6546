#include "platform/picture_resample.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace zandivar {
namespace {

// The source pixels under each destination pixel of one axis, with the
// length of each one's share. Lengths are in 1/to-steps of a source pixel,
// so they are whole numbers and the shares of one pixel add up to the source
// scale's steps. Every destination pixel has the same number of taps (the
// most any has), the ones past its own weighing nothing, so that the sums
// run without a test in the loop; they may read up to Taps - 1 pixels past
// the source's edge, which the caller pads with zeros.
struct AxisTaps {
  int32_t Taps = 0;
  std::vector<int32_t> First;    // the first source pixel of destination pixel i
  std::vector<int32_t> Weights;  // Taps for each destination pixel

  AxisTaps(int32_t destPixels, int32_t sourcePixels, int32_t from, int32_t to) {
    std::vector<std::vector<int32_t>> shares(static_cast<size_t>(destPixels));
    for (int32_t i = 0; i < destPixels; ++i) {
      const int64_t left = int64_t{i} * from, right = left + from;
      const auto first = static_cast<int32_t>(left / to);
      const auto last = static_cast<int32_t>((right + to - 1) / to);  // one past
      First.push_back(std::clamp(first, 0, sourcePixels - 1));
      // Beyond the source's edge its edge pixel goes on.
      const int32_t base = First.back();
      std::vector<int32_t>& own = shares[static_cast<size_t>(i)];
      for (int32_t j = first; j < last; ++j) {
        const int64_t share =
            std::min(right, int64_t{j + 1} * to) - std::max(left, int64_t{j} * to);
        const auto at = static_cast<size_t>(std::clamp(j, 0, sourcePixels - 1) - base);
        if (at >= own.size()) own.resize(at + 1, 0);
        own[at] += static_cast<int32_t>(share);
      }
      Taps = std::max(Taps, static_cast<int32_t>(own.size()));
    }
    Weights.assign(static_cast<size_t>(destPixels) * static_cast<size_t>(Taps), 0);
    for (size_t i = 0; i < shares.size(); ++i)
      std::copy(shares[i].begin(), shares[i].end(),
                Weights.begin() + static_cast<ptrdiff_t>(i * static_cast<size_t>(Taps)));
  }
  // Past the last source pixel any destination pixel reads.
  int32_t End(int32_t i) const { return First[static_cast<size_t>(i)] + Taps; }
  const int32_t* WeightsOf(int32_t i) const {
    return Weights.data() + static_cast<size_t>(i) * static_cast<size_t>(Taps);
  }
};

// Red, green, blue (8 bits each) weighted by coverage, and the coverage.
using Sums = std::array<int32_t, 4>;

uint8_t Channel(int32_t sum, int32_t weight) {
  return static_cast<uint8_t>((sum + weight / 2) / weight);
}

Pixel Reduced(uint32_t r, uint32_t g, uint32_t b) {
  auto reduce = [](uint32_t c, uint32_t levels) { return (c * levels + 127) / 255; };
  return static_cast<Pixel>((reduce(r, 31) << 11) | (reduce(g, 63) << 5) | reduce(b, 31));
}

Pixel ToPixel(const Sums& s) {
  const int32_t w = s[3];
  return Reduced(Channel(s[0], w), Channel(s[1], w), Channel(s[2], w));
}

// Rounded division by one divisor, the same for every pixel wholly covered,
// by a multiplication and a shift: exact for every numerator below 2^32
// (Granlund and Montgomery's round-up method), so the result is Channel's.
class WholeDivider {
 public:
  explicit WholeDivider(uint32_t d) : half_(d / 2) {
    while ((uint64_t{1} << shift_) < d) ++shift_;
    shift_ += 32;
    multiplier_ = (uint64_t{1} << shift_) / d + 1;
  }
  uint32_t Channel(int32_t sum) const {
    return static_cast<uint32_t>(((static_cast<uint64_t>(sum) + half_) * multiplier_) >> shift_);
  }

 private:
  uint32_t half_;
  uint32_t shift_ = 0;
  uint64_t multiplier_ = 0;
};

// row[i] = the expanded pixels under destination pixel i, weighted.
template <int32_t kTaps>
void SumAcross(const Sums* expanded, const AxisTaps& across, int32_t taps, Sums* row,
               int32_t width) {
  const int32_t n = kTaps > 0 ? kTaps : taps;
  for (int32_t i = 0; i < width; ++i) {
    const Sums* first = expanded + across.First[static_cast<size_t>(i)];
    const int32_t* weights = across.WeightsOf(i);
    Sums s{};
    for (int32_t t = 0; t < n; ++t)
      for (size_t c = 0; c < 4; ++c) s[c] += weights[t] * first[t][c];
    row[i] = s;
  }
}

// Runs work(begin, end) over the rows 0 to n in bands, one a core (at most
// 8), each of some 64k pixels of `width` at least: a 4K screen's card sheet
// resamples in a fraction of the time one core takes, a small picture stays
// on this thread.
void InBands(int32_t n, int32_t width, const std::function<void(int32_t, int32_t)>& work) {
  const auto cores = static_cast<int64_t>(std::max(1u, std::thread::hardware_concurrency()));
  const auto bands = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{n} * width / 65536, 1, std::min<int64_t>(cores, 8)));
  auto edge = [&](int32_t b) { return static_cast<int32_t>(int64_t{n} * b / bands); };
  std::vector<std::thread> others;
  for (int32_t b = 1; b < bands; ++b) {
    try {
      others.emplace_back(work, edge(b), edge(b + 1));
    } catch (const std::system_error&) {  // no thread to be had: the band runs here
      work(edge(b), edge(b + 1));
    }
  }
  work(0, edge(1));
  for (std::thread& t : others) t.join();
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

  Pixel* const pixels = out.MutablePixels().data();  // touched once, here, not by the bands
  const int64_t whole = int64_t{from} * from;
  const WholeDivider wholly(static_cast<uint32_t>(whole));
  const auto outWidth = static_cast<size_t>(out.Width());
  auto sumAcross = [&](const Sums* expanded, Sums* row) {
    switch (across.Taps) {
      case 1:
        return SumAcross<1>(expanded, across, 1, row, out.Width());
      case 2:
        return SumAcross<2>(expanded, across, 2, row, out.Width());
      case 3:
        return SumAcross<3>(expanded, across, 3, row, out.Width());
      case 4:
        return SumAcross<4>(expanded, across, 4, row, out.Width());
      default:
        return SumAcross<0>(expanded, across, across.Taps, row, out.Width());
    }
  };

  // Each band of output rows goes in chunks: the source rows under a chunk
  // are summed across into rows of the output's width, then those down into
  // the chunk's pixels. A chunk's sums are a few rows of the output, not the
  // whole source.
  InBands(out.Height(), out.Width(), [&](int32_t begin, int32_t end) {
    constexpr int32_t kChunk = 32;
    // Padded past the source's right edge for the taps that weigh nothing.
    std::vector<Sums> expanded(static_cast<size_t>(src.Width() + across.Taps), Sums{});
    std::vector<Sums> rows, column(outWidth);
    for (int32_t j0 = begin; j0 < end; j0 += kChunk) {
      const int32_t j1 = std::min(end, j0 + kChunk);
      const int32_t top = down.First[static_cast<size_t>(j0)];
      int32_t bottom = top;
      for (int32_t j = j0; j < j1; ++j) bottom = std::max(bottom, down.End(j));
      rows.resize(static_cast<size_t>(bottom - top) * outWidth);
      // Rows past the source's bottom are zero: only weightless taps read them.
      const int32_t last = std::min(bottom, src.Height());
      std::fill(rows.begin() + static_cast<ptrdiff_t>(std::max(last - top, 0)) *
                                   static_cast<ptrdiff_t>(outWidth),
                rows.end(), Sums{});
      for (int32_t y = top; y < last; ++y) {
        const Pixel* in = src.Row(y);
        for (int32_t x = 0; x < src.Width(); ++x) {
          const Pixel p = in[x];
          // The key's pixels count for nothing (a mask, not a branch).
          const int32_t opaque = -static_cast<int32_t>(!keyed || p != key);
          const int32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
          expanded[static_cast<size_t>(x)] = {((r << 3) | (r >> 2)) & opaque,
                                              ((g << 2) | (g >> 4)) & opaque,
                                              ((b << 3) | (b >> 2)) & opaque, opaque & 1};
        }
        sumAcross(expanded.data(), rows.data() + static_cast<size_t>(y - top) * outWidth);
      }
      for (int32_t j = j0; j < j1; ++j) {
        const Sums* under =
            rows.data() + static_cast<size_t>(down.First[static_cast<size_t>(j)] - top) * outWidth;
        const int32_t* weights = down.WeightsOf(j);
        // Row by row of the taps, so that each pass runs along a row.
        for (size_t i = 0; i < outWidth; ++i)
          for (size_t c = 0; c < 4; ++c) column[i][c] = weights[0] * under[i][c];
        for (int32_t t = 1; t < down.Taps; ++t) {
          const Sums* tap = under + static_cast<size_t>(t) * outWidth;
          for (size_t i = 0; i < outWidth; ++i)
            for (size_t c = 0; c < 4; ++c) column[i][c] += weights[t] * tap[i][c];
        }
        Pixel* line = pixels + static_cast<size_t>(j) * outWidth;
        for (size_t i = 0; i < outWidth; ++i) {
          const Sums& s = column[i];
          if (s[3] == whole) {
            const Pixel p =
                Reduced(wholly.Channel(s[0]), wholly.Channel(s[1]), wholly.Channel(s[2]));
            line[i] = keyed && p == key ? static_cast<Pixel>(p ^ 1) : p;
            continue;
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
    }
  });
  return out;
}

}  // namespace zandivar
