#pragma once

#include <cstdint>

namespace zandivar {

// Pixels per table unit, in steps of 1/200 of a pixel: at n steps the 800 x 600
// units of the table are 4n x 3n whole pixels, so the table fitted to any
// output is drawn at exactly that size. At least one pixel a unit.
//
// One rule maps units to pixels, for drawing and for pointing alike: unit u
// begins at pixel round(u x scale), halves rounded up, and a rectangle of
// units covers the pixels from where its left (top) unit begins to where its
// right (bottom) one does. Rectangles that meet in units meet in pixels, with
// no gap and no overlap, and a pixel belongs to exactly one unit.
class PixelScale {
 public:
  static constexpr int32_t kStepsPerPixel = 200;

  constexpr PixelScale() = default;
  static constexpr PixelScale Whole(int32_t k) { return PixelScale(k * kStepsPerPixel); }
  static constexpr PixelScale InSteps(int32_t n) { return PixelScale(n); }

  constexpr int32_t Steps() const { return steps_; }
  constexpr bool IsWhole() const { return steps_ % kStepsPerPixel == 0; }
  // The smallest whole number of pixels a unit at or above this scale.
  constexpr int32_t WholeAbove() const { return (steps_ + kStepsPerPixel - 1) / kStepsPerPixel; }
  constexpr double Factor() const { return static_cast<double>(steps_) / kStepsPerPixel; }

  // Where unit u begins, in pixels.
  constexpr int32_t Pixel(int32_t u) const {
    return FloorDiv(int64_t{u} * steps_ + kStepsPerPixel / 2, kStepsPerPixel);
  }
  // The unit that pixel p belongs to: Pixel(u) <= p < Pixel(u + 1).
  constexpr int32_t Unit(int32_t p) const {
    return FloorDiv(int64_t{p} * kStepsPerPixel + kStepsPerPixel / 2 - 1, steps_);
  }

  constexpr bool operator==(const PixelScale&) const = default;

 private:
  explicit constexpr PixelScale(int32_t steps)
      : steps_(steps < kStepsPerPixel ? kStepsPerPixel : steps) {}
  static constexpr int32_t FloorDiv(int64_t a, int64_t b) {
    return static_cast<int32_t>(a / b - (a % b != 0 && (a < 0) != (b < 0)));
  }

  int32_t steps_ = kStepsPerPixel;
};

// The largest render scale pictures are built for.
inline constexpr int32_t kMaxRenderScale = 4;

// The scale at which a logicalWidth x logicalHeight table fits outputWidth x
// outputHeight as closely as whole pixels allow, between 1 and maxScale: the
// table then shows one to one, the output's spare pixels as bars. An output
// too small for one pixel a unit, or unknown (no area), gives 1.
inline PixelScale RenderScaleFor(int32_t outputWidth, int32_t outputHeight, int32_t logicalWidth,
                                 int32_t logicalHeight, int32_t maxScale = kMaxRenderScale) {
  if (outputWidth <= 0 || outputHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return {};
  const int64_t across = int64_t{outputWidth} * PixelScale::kStepsPerPixel / logicalWidth;
  const int64_t down = int64_t{outputHeight} * PixelScale::kStepsPerPixel / logicalHeight;
  const int64_t most = int64_t{maxScale} * PixelScale::kStepsPerPixel;
  const int64_t steps = across < down ? across : down;
  return PixelScale::InSteps(static_cast<int32_t>(steps < most ? steps : most));
}

}  // namespace zandivar
