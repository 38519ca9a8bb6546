#pragma once

// Pixel checks on presented frames: a picture or a line of text is "shown" at
// a place when every opaque pixel of it that nothing later covers is on the
// frame unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bitmap_font.h"
#include "platform/rect.h"
#include "platform/surface.h"
#include "platform/utf8.h"

namespace zandivar::framecheck {

struct Comparison {
  int Checked = 0;
  int Differing = 0;
  int FirstX = -1, FirstY = -1;  // the first differing pixel
};

// Passes when at least atLeast pixels could be checked and none differs.
inline ::testing::AssertionResult ShownWhole(const Comparison& c, int atLeast) {
  if (c.Checked < atLeast)
    return ::testing::AssertionFailure() << "only " << c.Checked << " pixels could be checked";
  if (c.Differing != 0)
    return ::testing::AssertionFailure()
           << c.Differing << " of " << c.Checked << " pixels differ, the first at (" << c.FirstX
           << ", " << c.FirstY << ")";
  return ::testing::AssertionSuccess();
}

inline bool Inside(const Rect& r, int x, int y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}
inline bool InAny(const std::vector<Rect>& rects, int x, int y) {
  for (const Rect& r : rects)
    if (Inside(r, x, y)) return true;
  return false;
}

// picture placed at (x, y), seen within clip, except inside skip. When overlay
// is given it was placed at the same spot afterwards (a frame over a card).
inline Comparison ComparePicture(const Surface& frame, const Surface& picture, int x, int y,
                                 const Rect& clip, const std::vector<Rect>& skip,
                                 const Surface* overlay = nullptr) {
  Comparison c;
  for (int py = 0; py < picture.Height(); ++py) {
    for (int px = 0; px < picture.Width(); ++px) {
      const int fx = x + px, fy = y + py;
      if (fx < 0 || fy < 0 || fx >= frame.Width() || fy >= frame.Height()) continue;
      if (!Inside(clip, fx, fy) || InAny(skip, fx, fy)) continue;
      Pixel want = picture.Row(py)[px];
      bool opaque = !picture.HasColorKey() || want != picture.ColorKey();
      if (overlay && px < overlay->Width() && py < overlay->Height()) {
        const Pixel o = overlay->Row(py)[px];
        if (o != overlay->ColorKey()) want = o, opaque = true;
      }
      if (!opaque) continue;
      ++c.Checked;
      if (frame.Row(fy)[fx] != want) {
        if (c.Differing++ == 0) c.FirstX = fx, c.FirstY = fy;
      }
    }
  }
  return c;
}

inline Comparison ComparePicture(const Surface& frame, const Surface& picture, int x, int y,
                                 const std::vector<Rect>& skip = {}) {
  return ComparePicture(frame, picture, x, y, Rect{0, 0, frame.Width(), frame.Height()}, skip);
}

// text written with font at (x, y). Each glyph's columns up to the advance are
// checked; the next glyph may cover the last two.
inline Comparison CompareText(const Surface& frame, const BitmapFont& font, int x, int y,
                              const std::string& text, const std::vector<Rect>& skip = {}) {
  Comparison c;
  if (!font.Sheet) return c;
  const Surface& sheet = *font.Sheet;
  int place = 0;
  for (size_t i = 0; i < text.size(); ++place) {
    const Rect cell = font.CellRect(NextCodePoint(text, i));
    const int gx = x + (font.width - 2) * place;
    for (int cy = 0; cy < font.height; ++cy) {
      for (int cx = 0; cx < font.width - 2; ++cx) {
        const Pixel want = sheet.Row(cell.Top + cy)[cell.Left + cx];
        if (sheet.HasColorKey() && want == sheet.ColorKey()) continue;
        const int fx = gx + cx, fy = y + cy;
        if (fx >= frame.Width() || fy >= frame.Height() || InAny(skip, fx, fy)) continue;
        ++c.Checked;
        if (frame.Row(fy)[fx] != want) {
          if (c.Differing++ == 0) c.FirstX = fx, c.FirstY = fy;
        }
      }
    }
  }
  return c;
}

inline int CountPixels(const Surface& s, Pixel p) {
  int n = 0;
  for (const Pixel q : s.Pixels()) n += q == p;
  return n;
}

}  // namespace zandivar::framecheck
