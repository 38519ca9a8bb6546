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
  const auto outWidth = static_cast<size_t>(out.Width());

  // Each band of output rows goes in chunks: the source rows under a chunk
  // are summed across into rows of the output's width, then those down into
  // the chunk's pixels. A chunk's sums are a few rows of the output, not the
  // whole source.
  InBands(out.Height(), out.Width(), [&](int32_t begin, int32_t end) {
    constexpr int32_t kChunk = 32;
    std::vector<Sums> expanded(static_cast<size_t>(src.Width())), rows;
    for (int32_t j0 = begin; j0 < end; j0 += kChunk) {
      const int32_t j1 = std::min(end, j0 + kChunk);
      const int32_t top = down.First[static_cast<size_t>(j0)];
      int32_t bottom = top;
      for (int32_t j = j0; j < j1; ++j)
        bottom = std::max(bottom, down.First[static_cast<size_t>(j)] + down.Count(j));
      rows.resize(static_cast<size_t>(bottom - top) * outWidth);
      for (int32_t y = top; y < bottom; ++y) {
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
        Sums* row = rows.data() + static_cast<size_t>(y - top) * outWidth;
        for (int32_t i = 0; i < out.Width(); ++i) {
          const Sums* first = expanded.data() + across.First[static_cast<size_t>(i)];
          const int32_t* weights = across.WeightsOf(i);
          Sums s{};
          for (int32_t t = 0; t < across.Count(i); ++t)
            for (size_t c = 0; c < 4; ++c) s[c] += weights[t] * first[t][c];
          row[i] = s;
        }
      }
      for (int32_t j = j0; j < j1; ++j) {
        const Sums* under =
            rows.data() + static_cast<size_t>(down.First[static_cast<size_t>(j)] - top) * outWidth;
        const int32_t* weights = down.WeightsOf(j);
        Pixel* line = pixels + static_cast<size_t>(j) * outWidth;
        for (int32_t i = 0; i < out.Width(); ++i) {
          Sums s{};
          for (int32_t t = 0; t < down.Count(j); ++t)
            for (size_t c = 0; c < 4; ++c)
              s[c] +=
                  weights[t] * under[static_cast<size_t>(t) * outWidth + static_cast<size_t>(i)][c];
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
