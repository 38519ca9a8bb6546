#pragma once

#include <cstdint>

namespace zandivar {

struct LogicalPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const LogicalPoint&) const = default;
};

// Maps a pointer position in window pixels to the logical display the window
// shows scaled to fit, centred, with black bars on the two spare sides (the
// letterbox the renderer draws); with wholeScale, scaled by the largest whole
// factor that fits (at least 1), as the renderer's integer scaling does.
// Positions over the bars map outside the logical size; the caller clamps. A
// window without area maps to the origin.
LogicalPoint WindowToLogical(int32_t windowX, int32_t windowY, int32_t windowWidth,
                             int32_t windowHeight, int32_t logicalWidth, int32_t logicalHeight,
                             bool wholeScale = false);

}  // namespace zandivar
