#include "platform/picture_resample.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/decode/picture_decode.h"

namespace zandivar {
namespace {

struct Channels {
  int R, G, B;
};
Channels Expand(Pixel p) {
  unsigned char r = 0, g = 0, b = 0;
  ExpandRgb565(p, r, g, b);
  return {r, g, b};
}

// A card of w x h units at 4 pixels a unit: white, a black border and a black
// pip, corners cut off to the colour key.
Surface Card(int w, int h) {
  Surface s(w, h, PixelScale::Whole(4));
  s.Fill({0, 0, w, h}, 0x0000);
  s.Fill({1, 1, w - 1, h - 1}, 0xFFFF);
  s.Fill({w / 3, h / 3, w / 2, h / 2}, 0x0000);
  for (const Rect& corner :
       {Rect{0, 0, 2, 2}, Rect{w - 2, 0, w, 2}, Rect{0, h - 2, 2, h}, Rect{w - 2, h - 2, w, h}})
    s.Fill(corner, kKeyMagenta);
  SetSurfaceColorKey(s, 2);
  return s;
}

// Drawn again at each scale up to the source's: the pixels of its units,
// only the source's own colours mixed (greys here: no magenta from the key
// around the corners), transparent where the key covers most of a pixel, and
// no opaque pixel the key itself.
TEST(Resampled, AveragesWithoutTheKeyAtEveryScale) {
  const Surface card = Card(26, 38);
  for (const int steps : {200, 270, 360, 480, 720, 800}) {
    const PixelScale s = PixelScale::InSteps(steps);
    SCOPED_TRACE(s.Factor());
    const Surface out = Resampled(card, s);
    ASSERT_EQ(out.Scale(), s);
    ASSERT_EQ(out.Width(), s.Pixel(26));
    ASSERT_EQ(out.Height(), s.Pixel(38));
    ASSERT_EQ(out.LogicalWidth(), 26);
    ASSERT_TRUE(out.HasColorKey());
    int transparent = 0;
    for (int y = 0; y < out.Height(); ++y)
      for (int x = 0; x < out.Width(); ++x) {
        const Pixel p = out.Row(y)[x];
        if (p == kKeyMagenta) {
          ++transparent;
          continue;
        }
        const Channels c = Expand(p);
        ASSERT_LE(std::abs(c.R - c.B), 8) << x << "," << y;
        ASSERT_LE(std::abs(c.R - c.G), 8) << x << "," << y;
      }
    // The four corners, two units square each: the key covers them.
    EXPECT_NEAR(transparent, 4 * s.Pixel(2) * s.Pixel(2), 4 * 2 * s.Pixel(2) + 4) << transparent;
    // Inside the border, away from the pip: white.
    EXPECT_EQ(out.Row(s.Pixel(5))[s.Pixel(20)], 0xFFFF);
  }
}

TEST(Resampled, AreasAreAveragedAndNoOpaquePixelIsTheKey) {
  // Columns of black and white two pixels wide, at 2 pixels a unit, shrunk to
  // one: each pixel the average grey.
  Surface stripes(8, 2, PixelScale::Whole(2));
  for (int y = 0; y < stripes.Height(); ++y)
    for (int x = 0; x < stripes.Width(); ++x) stripes.MutableRow(y)[x] = x % 2 ? 0xFFFF : 0;
  const Surface grey = Resampled(stripes, PixelScale::Whole(1));
  for (const Pixel p : grey.Pixels()) {
    const Channels c = Expand(p);
    EXPECT_NEAR(c.R, 128, 4);
    EXPECT_NEAR(c.G, 128, 4);
  }
  // Two colours next to the key whose average is the key: it stays opaque.
  Surface nearKey(4, 4, PixelScale::Whole(2));
  for (int y = 0; y < nearKey.Height(); ++y)
    for (int x = 0; x < nearKey.Width(); ++x)
      nearKey.MutableRow(y)[x] = (x + y) % 2 ? kKeyMagenta ^ 0x0001 : kKeyMagenta ^ 0x0020;
  SetSurfaceColorKey(nearKey, 2);
  const Surface averaged = Resampled(nearKey, PixelScale::Whole(1));
  for (const Pixel p : averaged.Pixels()) {
    EXPECT_NE(p, kKeyMagenta);
    EXPECT_LE(std::abs(Expand(p).B - 255), 8);
  }
  // The same scale is a copy.
  EXPECT_EQ(Resampled(stripes, PixelScale::Whole(2)).Pixels(), stripes.Pixels());
}

}  // namespace
}  // namespace zandivar
