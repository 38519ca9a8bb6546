#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace zandivar {

Surface::Surface(int32_t width, int32_t height)
    : ClipRect{0, 0, std::max(width, 0), std::max(height, 0)},
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      logical_width_(width_),
      logical_height_(height_),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

Surface::Surface(int32_t w, int32_t h, PixelScale s) : Surface(s.Pixel(w), s.Pixel(h)) {
  SetScale(s);
}

void Surface::SetColorKey(Pixel key) {
  has_key_ = true;
  key_ = key;
  runs_valid_ = false;
}

void Surface::SetScale(PixelScale s) {
  Touch();
  scale_ = s;
  logical_width_ = s.Unit(width_);
  logical_height_ = s.Unit(height_);
  ClipRect = Rect{0, 0, logical_width_, logical_height_};
}

void Surface::Fill(const Rect& r, Pixel colour) {
  const PixelScale k = scale_;
  const int32_t l = std::max(k.Pixel(r.Left), 0), t = std::max(k.Pixel(r.Top), 0);
  const int32_t rr = std::min(k.Pixel(r.Right), width_), b = std::min(k.Pixel(r.Bottom), height_);
  for (int32_t y = t; y < b; ++y)
    std::fill(MutableRow(y) + l, MutableRow(y) + std::max(l, rr), colour);
}

int32_t Surface::CoreInset() const {
  if (!has_key_) return 0;
  if (!runs_valid_) BuildRuns();
  if (core_inset_ < 0) return -1;
  // In units, wherever the picture is placed: its units inside the inset must
  // lie on core pixels though the place's rounding may end its last unit up
  // to a pixel earlier than its pixels do.
  const int64_t n = scale_.Steps(), perPixel = PixelScale::kStepsPerPixel;
  const int64_t spare = std::max({int64_t{0}, logical_width_ * n - width_ * perPixel,
                                  logical_height_ * n - height_ * perPixel});
  return static_cast<int32_t>((core_inset_ * perPixel + spare + n - 1) / n);
}

void Surface::BuildRuns() const {
  runs_.clear();
  row_first_.assign(static_cast<size_t>(height_) + 1, 0);
  for (int32_t y = 0; y < height_; ++y) {
    row_first_[static_cast<size_t>(y)] = static_cast<uint32_t>(runs_.size());
    const Pixel* row = Row(y);
    int32_t x = 0;
    while (x < width_) {
      while (x < width_ && row[x] == key_) ++x;
      const int32_t start = x;
      while (x < width_ && row[x] != key_) ++x;
      if (x > start) runs_.emplace_back(start, x - start);
    }
  }
  row_first_[static_cast<size_t>(height_)] = static_cast<uint32_t>(runs_.size());
  runs_valid_ = true;
  core_inset_ = FindCoreInset();
}

int32_t Surface::FindCoreInset() const {
  // Row y is opaque on [k, width - k) when its first span covers that range.
  auto rowCovers = [&](int32_t y, int32_t k) {
    const uint32_t first = row_first_[static_cast<size_t>(y)];
    if (first == row_first_[static_cast<size_t>(y) + 1]) return false;
    const Span& sp = runs_[first];
    return sp.first <= k && sp.first + sp.second >= width_ - k;
  };
  for (int32_t k = 0; 2 * k < std::min(width_, height_); ++k) {
    bool all = true;
    for (int32_t y = k; y < height_ - k && all; ++y) all = rowCovers(y, k);
    if (all) return k;
  }
  return -1;
}

void SetSurfaceColorKey(Surface& surface, int mode) {
  if (mode == 1) surface.SetColorKey(kKeyBlack);
  if (mode == 2) surface.SetColorKey(kKeyMagenta);
}

namespace {

// One axis of a blit in pixels: the destination pixels [First, Last) read the
// source pixel at p - Offset (same scale) or (p - Offset) x source / destination
// scale (resampled), never outside the source pixels [Low, High).
struct BlitSpan {
  int32_t First, Last, Offset, Low, High;
  int32_t SourceOf(int32_t p, PixelScale from, PixelScale to) const {
    const int64_t at = int64_t{p - Offset} * from.Steps() / to.Steps();
    return static_cast<int32_t>(std::clamp<int64_t>(at, Low, High - 1));
  }
};

// origin: the unit of the destination where the source's unit 0 lies;
// placed: the clipped units to paint; read: the source's units that may be read.
BlitSpan SpanOf(int32_t origin, int32_t placedFirst, int32_t placedLast, int32_t readFirst,
                int32_t readLast, PixelScale from, PixelScale to, int32_t sourcePixels) {
  return {to.Pixel(placedFirst), to.Pixel(placedLast), to.Pixel(origin),
          std::max(from.Pixel(readFirst), 0), std::min(from.Pixel(readLast), sourcePixels)};
}

// A blit between surfaces of different scales: each destination pixel takes
// the source pixel under its top-left corner.
void ResampledBlit(const Surface& src, Surface& dst, const BlitSpan& across, const BlitSpan& down,
                   bool keyed) {
  const PixelScale from = src.Scale(), to = dst.Scale();
  for (int32_t py = down.First; py < down.Last; ++py) {
    const Pixel* in = src.Row(down.SourceOf(py, from, to));
    Pixel* out = dst.MutableRow(py);
    for (int32_t px = across.First; px < across.Last; ++px) {
      const Pixel p = in[across.SourceOf(px, from, to)];
      if (!keyed || p != src.ColorKey()) out[px] = p;
    }
  }
}

// Copies the source pixels [a, b) of row `row` to out[a + offset] on.
void CopyRun(const Surface& src, int32_t row, Pixel* out, int32_t offset, int32_t a, int32_t b,
             bool keyed) {
  if (a >= b) return;
  const Pixel* in = src.Row(row);
  if (!keyed) {
    std::memcpy(out + a + offset, in + a, static_cast<size_t>(b - a) * sizeof(Pixel));
    return;
  }
  auto [it, last] = src.OpaqueSpans(row);
  // Spans are sorted: start at the first one that ends inside the run (a
  // glyph is a narrow cell of a wide font sheet).
  if (it != last && it->first + it->second <= a) {
    it = std::lower_bound(it, last, a, [](const Surface::Span& sp, int32_t left) {
      return sp.first + sp.second <= left;
    });
  }
  for (; it != last && it->first < b; ++it) {
    const int32_t from = std::max(it->first, a), to = std::min(it->first + it->second, b);
    if (from < to)
      std::memcpy(out + from + offset, in + from, static_cast<size_t>(to - from) * sizeof(Pixel));
  }
}

}  // namespace

void ClippedBlit(const Surface& src, Surface& dst, const Rect& r, int32_t x, int32_t y,
                 int keyFlag) {
  const Rect whole{0, 0, src.LogicalWidth(), src.LogicalHeight()};
  if (dst.Recording) {
    // The whole source is noted as its rectangle, so the note alone tells
    // where the blit may paint.
    dst.Recording->push_back({&src, r == EmptyRect ? whole : r, x, y, keyFlag, dst.ClipRect});
    return;
  }
  Rect s = (r == EmptyRect) ? whole : r;
  // The source's origin stays where it was placed, whatever is clipped away.
  const int32_t originX = x - s.Left, originY = y - s.Top;
  // The clip limits can never lie outside the destination itself.
  const Rect c{std::max(dst.ClipRect.Left, 0), std::max(dst.ClipRect.Top, 0),
               std::min(dst.ClipRect.Right, dst.LogicalWidth()),
               std::min(dst.ClipRect.Bottom, dst.LogicalHeight())};
  // A source rectangle reaching outside the source shrinks to what exists.
  s = Rect{std::max(s.Left, 0), std::max(s.Top, 0), std::min(s.Right, src.LogicalWidth()),
           std::min(s.Bottom, src.LogicalHeight())};
  const Rect read = s;
  const Rect placed{std::max(originX + s.Left, c.Left), std::max(originY + s.Top, c.Top),
                    std::min(originX + s.Right, c.Right), std::min(originY + s.Bottom, c.Bottom)};
  if (placed.Right <= placed.Left || placed.Bottom <= placed.Top) return;

  const bool keyed = keyFlag == -1 && src.HasColorKey();
  const PixelScale from = src.Scale(), to = dst.Scale();
  const BlitSpan across =
      SpanOf(originX, placed.Left, placed.Right, read.Left, read.Right, from, to, src.Width());
  const BlitSpan down =
      SpanOf(originY, placed.Top, placed.Bottom, read.Top, read.Bottom, from, to, src.Height());
  if (across.Low >= across.High || down.Low >= down.High) return;
  if (from != to) {
    ResampledBlit(src, dst, across, down, keyed);
    return;
  }
  // From here on in pixels, the source moved by the offsets: out[p] takes
  // in[p - Offset]. Only a rounding's edge pixel falls outside [Low, High).
  const int32_t first = std::max(across.First, across.Low + across.Offset);
  const int32_t last = std::max(first, std::min(across.Last, across.High + across.Offset));
  for (int32_t py = down.First; py < down.Last; ++py) {
    const int32_t row = down.SourceOf(py, from, to);
    Pixel* out = dst.MutableRow(py);
    CopyRun(src, row, out, across.Offset, first - across.Offset, last - across.Offset, keyed);
    auto edge = [&](int32_t p) {
      const Pixel pixel = src.Row(row)[across.SourceOf(p, from, to)];
      if (!keyed || pixel != src.ColorKey()) out[p] = pixel;
    };
    for (int32_t p = across.First; p < std::min(first, across.Last); ++p) edge(p);
    for (int32_t p = std::max(last, across.First); p < across.Last; ++p) edge(p);
  }
}

}  // namespace zandivar
