#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/rect.h"

namespace zandivar {

class Surface;

// One blit as it was asked of ClippedBlit.
struct BlitOp {
  const Surface* Source = nullptr;
  Rect Area{};  // in the source; never EmptyRect (the whole source is noted as such)
  int32_t X = 0;
  int32_t Y = 0;
  int KeyFlag = 0;

  bool operator==(const BlitOp&) const = default;
};

// An RGB565 picture in memory with an optional source colour key.
// Pitch equals width. Surfaces never lose their contents.
// A surface drawn at render scale k holds k x k pixels for every unit of the
// 800 x 600 table: Width()/Height() and rows count pixels, while every
// rectangle and place it is given (Fill, ClipRect, blits) is in units.
class Surface {
 public:
  Surface(int32_t width, int32_t height);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t Scale() const { return scale_; }
  int32_t LogicalWidth() const { return width_ / scale_; }
  int32_t LogicalHeight() const { return height_ / scale_; }
  // Pixels per unit (at least 1); the clip limits become the whole surface.
  void SetScale(int32_t k);
  const Pixel* Row(int32_t y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  Pixel* MutableRow(int32_t y) {
    Touch();
    return pixels_.data() + static_cast<size_t>(y) * width_;
  }
  const std::vector<Pixel>& Pixels() const { return pixels_; }
  std::vector<Pixel>& MutablePixels() {
    Touch();
    return pixels_;
  }
  // Counts the writes to the pixels (and changes of scale): equal counts mean
  // the picture is as it was.
  uint64_t Writes() const { return writes_; }

  bool HasColorKey() const { return has_key_; }
  Pixel ColorKey() const { return key_; }
  void SetColorKey(Pixel key);

  // Fills r (in units, clipped to the surface) with one colour.
  void Fill(const Rect& r, Pixel colour);

  // Limits applied when this surface is the destination of a blit.
  Rect ClipRect;
  // While set, blits to this surface are appended here instead of drawn.
  std::vector<BlitOp>* Recording = nullptr;

  // Opaque spans of one row: (first x, length) pairs, for keyed blits.
  using Span = std::pair<int32_t, int32_t>;
  struct SpanRange {
    const Span* First;
    const Span* Last;
  };
  // The smallest k for which (k, k) to (width - k, height - k) is wholly
  // opaque under the colour key (a card without its rounded corners), in
  // units; -1 when there is none. Whatever lies under that core is hidden by
  // this picture.
  int32_t CoreInset() const {
    if (!has_key_) return 0;
    if (!runs_valid_) BuildRuns();
    return core_inset_ < 0 ? -1 : (core_inset_ + scale_ - 1) / scale_;
  }

  SpanRange OpaqueSpans(int32_t y) const {
    if (!runs_valid_) BuildRuns();
    return SpanRange{runs_.data() + row_first_[static_cast<size_t>(y)],
                     runs_.data() + row_first_[static_cast<size_t>(y) + 1]};
  }

 private:
  void Touch() {
    runs_valid_ = false;
    ++writes_;
  }
  void BuildRuns() const;
  int32_t FindCoreInset() const;

  int32_t width_;
  int32_t height_;
  int32_t scale_ = 1;
  std::vector<Pixel> pixels_;
  bool has_key_ = false;
  Pixel key_ = 0;
  uint64_t writes_ = 0;
  mutable bool runs_valid_ = false;
  // All rows' spans in one array; row y owns [row_first_[y], row_first_[y + 1]).
  mutable std::vector<Span> runs_;
  mutable std::vector<uint32_t> row_first_;
  mutable int32_t core_inset_ = -1;
};

// Colour-key modes: 1 black, 2 magenta; any other mode changes nothing.
void SetSurfaceColorKey(Surface& surface, int mode);

// Blits src's rectangle r (EmptyRect: the whole source) to dst at (x, y),
// clipped against dst.ClipRect. keyFlag -1 uses the source colour key.
// Blits that clip to nothing are skipped. Rectangles and places are in units;
// a source of another scale than dst is resampled to the nearest pixel. A
// recording destination only notes the blit.
void ClippedBlit(const Surface& src, Surface& dst, const Rect& r, int32_t x, int32_t y,
                 int keyFlag);

}  // namespace zandivar
