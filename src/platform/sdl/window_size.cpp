#include "platform/sdl/window_size.h"

#include <algorithm>

namespace zandivar {

WindowSize WindowSizeFor(int32_t workWidth, int32_t workHeight, int32_t logicalWidth,
                         int32_t logicalHeight) {
  if (workWidth <= 0 || workHeight <= 0) return {logicalWidth, logicalHeight};
  if (workWidth < logicalWidth || workHeight < logicalHeight) {
    // Integer arithmetic keeps the shape exact: the limiting side fills the area.
    const int64_t byWidth = int64_t{workWidth} * logicalHeight;
    const int64_t byHeight = int64_t{workHeight} * logicalWidth;
    if (byWidth <= byHeight) return {workWidth, static_cast<int32_t>(byWidth / logicalWidth)};
    return {static_cast<int32_t>(byHeight / logicalHeight), workHeight};
  }
  // Half steps: 2k/2 for the largest k with the size still inside the area.
  const int32_t halves = std::min(2 * workWidth / logicalWidth, 2 * workHeight / logicalHeight);
  return {logicalWidth * halves / 2, logicalHeight * halves / 2};
}

}  // namespace zandivar
