#pragma once

#include <cstdint>

namespace zandivar {

// The largest render scale pictures are built for.
inline constexpr int32_t kMaxRenderScale = 4;

// The smallest scale k in 1..maxScale whose logicalWidth k x logicalHeight k
// picture covers the output at the size the logical display is fitted to
// (the largest size of its shape that fits outputWidth x outputHeight), so
// the renderer only ever shrinks it. An unknown output (no area) gives 1.
inline int32_t RenderScaleFor(int32_t outputWidth, int32_t outputHeight, int32_t logicalWidth,
                              int32_t logicalHeight, int32_t maxScale = kMaxRenderScale) {
  if (outputWidth <= 0 || outputHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return 1;
  auto cover = [](int32_t out, int32_t logical) { return (out + logical - 1) / logical; };
  const int32_t k = cover(outputWidth, logicalWidth) < cover(outputHeight, logicalHeight)
                        ? cover(outputWidth, logicalWidth)
                        : cover(outputHeight, logicalHeight);
  return k < 1 ? 1 : (k > maxScale ? maxScale : k);
}

}  // namespace zandivar
