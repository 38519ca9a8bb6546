#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/rect.h"
#include "platform/render_scale.h"

namespace zandivar {

class Surface;

// One blit as it was asked of ClippedBlit.
struct BlitOp {
  const Surface* Source = nullptr;
  Rect Area{};  // in the source; never EmptyRect (the whole source is noted as such)
  int32_t X = 0;
  int32_t Y = 0;
  int KeyFlag = 0;
  Rect Clip{};  // the destination's ClipRect when it was asked

  bool operator==(const BlitOp&) const = default;
};

// An RGB565 picture in memory with an optional source colour key.
// Pitch equals width. Surfaces never lose their contents.
// A surface at a render scale holds that many pixels a unit of the 800 x 600
// table, placed by the scale's one rounding rule: Width()/Height() and rows
// count pixels, while every rectangle and place it is given (Fill, ClipRect,
// blits) is in units.
class Surface {
 public:
  Surface(int32_t width, int32_t height);
  // Blank, of the pixels that w x h units take at scale s.
  Surface(int32_t w, int32_t h, PixelScale s);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  PixelScale Scale() const { return scale_; }
  // The units wholly on the surface.
  int32_t LogicalWidth() const { return logical_width_; }
  int32_t LogicalHeight() const { return logical_height_; }
  // Pixels per unit; the clip limits become the whole surface.
  void SetScale(PixelScale s);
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
  int32_t CoreInset() const;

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
  PixelScale scale_;
  int32_t logical_width_;
  int32_t logical_height_;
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
// Blits that clip to nothing are skipped. Rectangles and places are in units:
// the blit paints the pixels of its units, and the source lies on them moved
// by whole pixels, to where its own origin's unit begins, so every part of a
// picture lands where the whole picture would. Where the rounding makes the
// place a pixel wider than r's pixels, r's edge pixel is repeated: nothing
// outside r is read. A source of another scale than dst is resampled to the
// nearest pixel. A recording destination only notes the blit.
void ClippedBlit(const Surface& src, Surface& dst, const Rect& r, int32_t x, int32_t y,
                 int keyFlag);

}  // namespace zandivar
