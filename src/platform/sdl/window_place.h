#pragma once

#include <cstdint>
#include <span>

#include "platform/rect.h"
#include "platform/sdl/window_size.h"

namespace zandivar {

// What the window manager draws around a window's client area, in pixels.
struct FrameExtents {
  int32_t Left = 0;
  int32_t Right = 0;
  int32_t Top = 0;
  int32_t Bottom = 0;
};

// The client area a new window opens at in a work area (the display less its
// panels): at the size WindowSizeFor gives for what the frame leaves of the
// area, with the frame centred in it.
Rect CentredPlace(const Rect& work, const FrameExtents& frame, int32_t logicalWidth,
                  int32_t logicalHeight);

// Where a remembered client area opens on displays with these work areas: as
// it is while the window lies wholly on them, frame and all; else moved, and
// made smaller where it must, into the nearest one (of those it overlaps, the
// one it overlaps most). As it is when no work area is known.
Rect PlaceOnDisplays(const Rect& place, const FrameExtents& frame, std::span<const Rect> workAreas);

}  // namespace zandivar
