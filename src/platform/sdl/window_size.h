#pragma once

#include <cstdint>

namespace zandivar {

struct WindowSize {
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The size a window opens at on a work area (the desktop less its panels):
// the logical size times the largest of 1, 1.5, 2, 2.5, ... that fits, so that
// cards scale by a whole number of half steps. On a work area smaller than the
// logical size, the largest size of the same shape that fits (or the logical
// size when the work area is unknown).
WindowSize WindowSizeFor(int32_t workWidth, int32_t workHeight, int32_t logicalWidth,
                         int32_t logicalHeight);

}  // namespace zandivar
