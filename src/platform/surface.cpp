#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace zandivar {

Surface::Surface(int32_t width, int32_t height)
    : ClipRect{0, 0, std::max(width, 0), std::max(height, 0)},
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

void Surface::SetColorKey(Pixel key) {
  has_key_ = true;
  key_ = key;
  runs_valid_ = false;
}

void Surface::SetScale(int32_t k) {
  Touch();
  scale_ = std::max(k, 1);
  ClipRect = Rect{0, 0, LogicalWidth(), LogicalHeight()};
}

void Surface::Fill(const Rect& r, Pixel colour) {
  const int32_t k = scale_;
  const int32_t l = std::max(r.Left * k, 0), t = std::max(r.Top * k, 0);
  const int32_t rr = std::min(r.Right * k, width_), b = std::min(r.Bottom * k, height_);
  for (int32_t y = t; y < b; ++y)
    std::fill(MutableRow(y) + l, MutableRow(y) + std::max(l, rr), colour);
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

// A blit between surfaces of different scales: each destination pixel takes
// the source pixel under its own position. s is the source rectangle and
// (x, y) the place, both in units and already clipped.
void ResampledBlit(const Surface& src, Surface& dst, const Rect& s, int32_t x, int32_t y,
                   bool keyed) {
  const int32_t ks = src.Scale(), kd = dst.Scale();
  for (int32_t dy = 0; dy < s.Height() * kd; ++dy) {
    const Pixel* in = src.Row(s.Top * ks + dy * ks / kd);
    Pixel* out = dst.MutableRow(y * kd + dy) + x * kd;
    for (int32_t dx = 0; dx < s.Width() * kd; ++dx) {
      const Pixel p = in[s.Left * ks + dx * ks / kd];
      if (!keyed || p != src.ColorKey()) out[dx] = p;
    }
  }
}

}  // namespace

void ClippedBlit(const Surface& src, Surface& dst, const Rect& r, int32_t x, int32_t y,
                 int keyFlag) {
  const Rect whole{0, 0, src.LogicalWidth(), src.LogicalHeight()};
  if (dst.Recording) {
    // The whole source is noted as its rectangle, so the note alone tells
    // where the blit may paint.
    dst.Recording->push_back({&src, r == EmptyRect ? whole : r, x, y, keyFlag});
    return;
  }
  Rect s = (r == EmptyRect) ? whole : r;
  // The clip limits can never lie outside the destination itself.
  const Rect c{std::max(dst.ClipRect.Left, 0), std::max(dst.ClipRect.Top, 0),
               std::min(dst.ClipRect.Right, dst.LogicalWidth()),
               std::min(dst.ClipRect.Bottom, dst.LogicalHeight())};
  if (s.Width() + x > c.Right) s.Right = c.Right + s.Left - x;
  if (s.Height() + y > c.Bottom) s.Bottom = c.Bottom + s.Top - y;
  if (x < c.Left) {
    s.Left = c.Left + s.Left - x;
    x = c.Left;
  }
  if (y < c.Top) {
    s.Top = c.Top + s.Top - y;
    y = c.Top;
  }
  // A source rectangle reaching outside the source shrinks to what exists.
  if (s.Left < 0) {
    x -= s.Left;
    s.Left = 0;
  }
  if (s.Top < 0) {
    y -= s.Top;
    s.Top = 0;
  }
  s.Right = std::min(s.Right, src.LogicalWidth());
  s.Bottom = std::min(s.Bottom, src.LogicalHeight());
  if (s.Right <= s.Left || s.Bottom <= s.Top) return;
  if (x >= c.Right || y >= c.Bottom) return;

  const bool keyed = keyFlag == -1 && src.HasColorKey();
  const int32_t k = dst.Scale();
  if (src.Scale() != k) {
    ResampledBlit(src, dst, s, x, y, keyed);
    return;
  }
  // From here on in pixels.
  s = Rect{s.Left * k, s.Top * k, s.Right * k, s.Bottom * k};
  const int32_t w = s.Width();
  Pixel* out = dst.MutableRow(y * k) + x * k;
  const int32_t pitch = dst.Width();
  for (int32_t row = s.Top; row < s.Bottom; ++row, out += pitch) {
    const Pixel* in = src.Row(row);
    if (!keyed) {
      std::memcpy(out, in + s.Left, static_cast<size_t>(w) * sizeof(Pixel));
      continue;
    }
    auto [it, last] = src.OpaqueSpans(row);
    // Spans are sorted: start at the first one that ends inside the rectangle
    // (a glyph is a narrow cell of a wide font sheet).
    if (it != last && it->first + it->second <= s.Left) {
      it = std::lower_bound(it, last, s.Left, [](const Surface::Span& sp, int32_t left) {
        return sp.first + sp.second <= left;
      });
    }
    for (; it != last && it->first < s.Right; ++it) {
      const int32_t a = std::max(it->first, s.Left), b = std::min(it->first + it->second, s.Right);
      if (a < b)
        std::memcpy(out + (a - s.Left), in + a, static_cast<size_t>(b - a) * sizeof(Pixel));
    }
  }
}

}  // namespace zandivar
