#include "platform/sdl/window_place.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace zandivar {
namespace {

// How far apart two rectangles lie (0 when they touch or overlap), squared.
int64_t GapSquared(const Rect& a, const Rect& b) {
  const int64_t dx = std::max({0, a.Left - b.Right, b.Left - a.Right});
  const int64_t dy = std::max({0, a.Top - b.Bottom, b.Top - a.Bottom});
  return dx * dx + dy * dy;
}

int64_t CommonArea(const Rect& a, const Rect& b) {
  const int64_t w = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
  const int64_t h = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The start of a span of this length moved into [lo, hi), or to lo when it is
// longer: the title bar stays within reach.
int32_t Into(int32_t start, int32_t length, int32_t lo, int32_t hi) {
  return std::max(lo, std::min(start, hi - length));
}

// The part of a work area that the client area of a framed window can cover.
Rect ClientAreaOf(const Rect& work, const FrameExtents& frame) {
  return {work.Left + frame.Left, work.Top + frame.Top, work.Right - frame.Right,
          work.Bottom - frame.Bottom};
}

}  // namespace

Rect CentredPlace(const Rect& work, const FrameExtents& frame, int32_t logicalWidth,
                  int32_t logicalHeight) {
  const Rect area = ClientAreaOf(work, frame);
  const WindowSize size = WindowSizeFor(area.Width(), area.Height(), logicalWidth, logicalHeight);
  const int32_t left =
      Into(area.Left + (area.Width() - size.Width) / 2, size.Width, area.Left, area.Right);
  const int32_t top =
      Into(area.Top + (area.Height() - size.Height) / 2, size.Height, area.Top, area.Bottom);
  return {left, top, left + size.Width, top + size.Height};
}

Rect PlaceOnDisplays(const Rect& place, const FrameExtents& frame,
                     std::span<const Rect> workAreas) {
  if (workAreas.empty()) return place;
  const Rect framed{place.Left - frame.Left, place.Top - frame.Top, place.Right + frame.Right,
                    place.Bottom + frame.Bottom};
  // Displays do not overlap: what they cover of the window adds up.
  int64_t covered = 0;
  for (const Rect& work : workAreas) covered += CommonArea(framed, work);
  if (covered >= int64_t{framed.Width()} * framed.Height()) return place;
  const Rect* nearest = nullptr;
  std::tuple<int64_t, int64_t> best{};
  for (const Rect& work : workAreas) {
    const std::tuple<int64_t, int64_t> score{GapSquared(framed, work), -CommonArea(framed, work)};
    if (!nearest || score < best) nearest = &work, best = score;
  }
  const Rect area = ClientAreaOf(*nearest, frame);
  const int32_t w = std::min(place.Width(), area.Width());
  const int32_t h = std::min(place.Height(), area.Height());
  const int32_t left = Into(place.Left, w, area.Left, area.Right);
  const int32_t top = Into(place.Top, h, area.Top, area.Bottom);
  return {left, top, left + w, top + h};
}

}  // namespace zandivar
