#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/bitmap_font.h"
#include "platform/glyph_cells.h"
#include "platform/surface.h"

namespace zandivar {
namespace {

// A source whose every pixel names its own position, so a copied pixel shows
// exactly where it came from.
Surface Numbered(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.MutableRow(y)[x] = static_cast<Pixel>(1 + y * 100 + x);
  return s;
}

// s drawn at scale k: every pixel a k x k block.
Surface Magnified(const Surface& s, int k) {
  Surface out(s.Width() * k, s.Height() * k);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.MutableRow(y)[x] = s.Row(y / k)[x / k];
  if (s.HasColorKey()) out.SetColorKey(s.ColorKey());
  out.SetScale(PixelScale::Whole(k));
  out.ClipRect = s.ClipRect;
  return out;
}

struct BlitCase {
  const char* name;
  Rect src;
  int x, y;
  Rect drawn;      // destination rectangle expected to change
  int srcX, srcY;  // source pixel expected at drawn's top-left
};

class ClippedBlitTest : public ::testing::TestWithParam<BlitCase> {};

TEST_P(ClippedBlitTest, CopiesExactlyTheClippedPart) {
  const BlitCase& c = GetParam();
  const Surface src = Numbered(10, 8);
  Surface dst(20, 20);
  dst.ClipRect = {2, 3, 15, 16};
  ClippedBlit(src, dst, c.src, c.x, c.y, 0);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool inside =
          x >= c.drawn.Left && x < c.drawn.Right && y >= c.drawn.Top && y < c.drawn.Bottom;
      const Pixel want = inside ? static_cast<Pixel>(1 + (c.srcY + y - c.drawn.Top) * 100 +
                                                     (c.srcX + x - c.drawn.Left))
                                : 0;
      ASSERT_EQ(dst.Row(y)[x], want) << c.name << " at " << x << "," << y;
    }
}

// At scale k the same blit, in the same units, draws the same picture k times
// as large: with a source of the destination's scale, and with a scale 1
// source resampled (keyed, so the key is honoured on both paths).
TEST_P(ClippedBlitTest, AtScaleKDrawsTheUnitBlitMagnified) {
  const BlitCase& c = GetParam();
  Surface src = Numbered(10, 8);
  for (int x = 0; x < 10; x += 3) src.MutableRow(x % 8)[x] = kKeyMagenta;
  SetSurfaceColorKey(src, 2);
  Surface unit(20, 20);
  unit.ClipRect = {2, 3, 15, 16};
  ClippedBlit(src, unit, c.src, c.x, c.y, -1);
  for (const int k : {2, 3}) {
    const Surface want = Magnified(unit, k);
    for (const bool sameScale : {true, false}) {
      Surface dst(20 * k, 20 * k);
      dst.SetScale(PixelScale::Whole(k));
      dst.ClipRect = {2, 3, 15, 16};
      ClippedBlit(sameScale ? Magnified(src, k) : src, dst, c.src, c.x, c.y, -1);
      ASSERT_EQ(dst.Pixels(), want.Pixels()) << c.name << " k " << k << " same " << sameScale;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClippedBlitTest,
    ::testing::Values(
        BlitCase{"whole source via EmptyRect", EmptyRect, 4, 4, {4, 4, 14, 12}, 0, 0},
        BlitCase{"cut at the right edge", {0, 0, 10, 8}, 10, 4, {10, 4, 15, 12}, 0, 0},
        BlitCase{"cut at the bottom edge", {0, 0, 10, 8}, 4, 12, {4, 12, 14, 16}, 0, 0},
        BlitCase{"moved onto the left edge", {0, 0, 10, 8}, -1, 4, {2, 4, 9, 12}, 3, 0},
        BlitCase{"moved onto the top edge", {2, 1, 6, 5}, 5, 1, {5, 3, 9, 5}, 2, 3},
        BlitCase{"wholly off to the right", {0, 0, 10, 8}, 15, 4, {0, 0, 0, 0}, 0, 0},
        BlitCase{"wholly above", {0, 0, 10, 8}, 4, -20, {0, 0, 0, 0}, 0, 0},
        BlitCase{"source rect beyond the source", {5, 5, 30, 30}, 4, 4, {4, 4, 9, 7}, 5, 5}),
    [](const auto& p) {
      std::string n = p.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(ColorKey, ModesSelectWhichPixelsAreTransparent) {
  struct Case {
    int mode;
    bool keyed;
    Pixel key;
  } cases[] = {{1, true, kKeyBlack}, {2, true, kKeyMagenta}, {3, false, 0}, {0, false, 0}};
  for (const Case& c : cases) {
    Surface src(3, 1);
    src.MutableRow(0)[0] = kKeyMagenta;
    src.MutableRow(0)[1] = kKeyBlack;
    src.MutableRow(0)[2] = 0x1234;
    SetSurfaceColorKey(src, c.mode);
    EXPECT_EQ(src.HasColorKey(), c.keyed) << c.mode;
    Surface dst(3, 1);
    dst.Fill({0, 0, 3, 1}, 0x7777);
    ClippedBlit(src, dst, EmptyRect, 0, 0, -1);
    for (int x = 0; x < 3; ++x) {
      const Pixel p = src.Row(0)[x];
      const Pixel want = (c.keyed && p == c.key) ? 0x7777 : p;
      EXPECT_EQ(dst.Row(0)[x], want) << "mode " << c.mode << " x " << x;
    }
    // Without the key flag every pixel is copied.
    ClippedBlit(src, dst, EmptyRect, 0, 0, 0);
    EXPECT_EQ(dst.Row(0)[0], kKeyMagenta);
  }
}

TEST(ColorKey, KeyedBlitFollowsPixelChangesAfterKeying) {
  Surface src(4, 1);
  SetSurfaceColorKey(src, 2);
  src.MutablePixels().assign(4, kKeyMagenta);
  src.MutableRow(0)[2] = 0x0042;
  Surface dst(4, 1);
  ClippedBlit(src, dst, EmptyRect, 0, 0, -1);
  EXPECT_EQ(dst.Pixels(), (std::vector<Pixel>{0, 0, 0x42, 0}));
}

// Keyed blits of part of a wide sheet (a glyph cell, a card from a strip)
// against a pixel-by-pixel reference: every opaque pixel inside the rectangle
// is copied, nothing else.
TEST(ColorKey, KeyedBlitOfPartOfAWideSheetMatchesAPixelByPixelCopy) {
  Surface sheet(60, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 60; ++x)
      sheet.MutableRow(y)[x] =
          ((x + y) % 7 < 3) ? kKeyMagenta : static_cast<Pixel>(1 + y * 100 + x);
  SetSurfaceColorKey(sheet, 2);
  const Rect rects[] = {{0, 0, 60, 3},  {5, 0, 6, 3},   {8, 1, 23, 3},
                        {21, 0, 22, 1}, {40, 0, 59, 2}, {57, 0, 60, 3}};
  for (const Rect& r : rects) {
    Surface dst(70, 5);
    dst.Fill({0, 0, 70, 5}, 0x7777);
    ClippedBlit(sheet, dst, r, 4, 1, -1);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 70; ++x) {
        const int sx = r.Left + x - 4, sy = r.Top + y - 1;
        const bool inside = sx >= r.Left && sx < r.Right && sy >= r.Top && sy < r.Bottom;
        const Pixel p = inside ? sheet.Row(sy)[sx] : kKeyMagenta;
        ASSERT_EQ(dst.Row(y)[x], p == kKeyMagenta ? 0x7777 : p)
            << "rect " << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << " at " << x
            << "," << y;
      }
  }
}

// The scales that fitted screens give, and whole ones.
const PixelScale kScales[] = {PixelScale::Whole(1),     PixelScale::Whole(2),
                              PixelScale::InSteps(270), PixelScale::InSteps(360),
                              PixelScale::InSteps(480), PixelScale::InSteps(720)};

// Units and pixels map one way and back: every unit is at least a pixel, a
// pixel belongs to the one unit whose pixels hold it, halves round up, and
// whole scales are plain multiples.
TEST(PixelScaleRule, EveryPixelBelongsToTheOneUnitWhosePixelsHoldIt) {
  for (const PixelScale s : kScales) {
    SCOPED_TRACE(s.Factor());
    for (int u = -20; u <= 900; ++u) {
      ASSERT_LT(s.Pixel(u), s.Pixel(u + 1)) << u;
      for (int p = s.Pixel(u); p < s.Pixel(u + 1); ++p) ASSERT_EQ(s.Unit(p), u) << p;
      ASSERT_EQ(s.Pixel(u), static_cast<int>(std::floor(u * s.Factor() + 0.5))) << u;
    }
  }
  EXPECT_EQ(PixelScale::InSteps(300).Pixel(1), 2);    // 1.5 rounds up
  EXPECT_EQ(PixelScale::InSteps(300).Pixel(-1), -1);  // -1.5 rounds up too
  EXPECT_EQ(PixelScale::Whole(3).Pixel(7), 21);
  EXPECT_EQ(PixelScale::InSteps(100), PixelScale::Whole(1));  // never below one pixel a unit
  EXPECT_EQ(PixelScale::InSteps(360).WholeAbove(), 2);
  EXPECT_EQ(PixelScale::InSteps(400).WholeAbove(), 2);
  EXPECT_EQ(PixelScale::InSteps(401).WholeAbove(), 3);
}

// A source whose every pixel names its own column and row (1-based, so that
// 0 is "not drawn"), at scale s.
Surface NumberedAt(int w, int h, PixelScale s) {
  Surface out(w, h, s);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x)
      out.MutableRow(y)[x] = static_cast<Pixel>((y + 1) * 256 + x + 1);
  return out;
}

// At any scale a blit paints exactly the pixels of its units, clipped, and
// shows the source moved by whole pixels to where its origin's unit begins;
// where the place is a pixel wider than the rectangle's own pixels, the
// rectangle's edge pixel repeats and nothing outside the rectangle is read.
TEST(ScaledBlit, PaintsThePixelsOfItsUnitsWithTheSourceMovedByWholePixels) {
  for (const PixelScale s : kScales) {
    SCOPED_TRACE(s.Factor());
    const Surface src = NumberedAt(20, 12, s);
    const Rect rects[] = {{0, 0, 20, 12}, {3, 2, 9, 7}, {11, 0, 12, 12}};
    for (const Rect& r : rects)
      for (int x = -4; x < 9; ++x)
        for (const int y : {-2, 0, 5}) {
          Surface dst(40, 30, s);
          dst.ClipRect = {1, 1, 38, 29};
          ClippedBlit(src, dst, r, x, y, 0);
          const int originX = s.Pixel(x - r.Left), originY = s.Pixel(y - r.Top);
          for (int py = 0; py < dst.Height(); ++py)
            for (int px = 0; px < dst.Width(); ++px) {
              const int ux = s.Unit(px), uy = s.Unit(py);
              const bool inside = ux >= std::max(x, 1) && ux < std::min(x + r.Width(), 38) &&
                                  uy >= std::max(y, 1) && uy < std::min(y + r.Height(), 29);
              const int sx = std::clamp(px - originX, s.Pixel(r.Left), s.Pixel(r.Right) - 1);
              const int sy = std::clamp(py - originY, s.Pixel(r.Top), s.Pixel(r.Bottom) - 1);
              const Pixel want = inside ? src.Row(sy)[sx] : 0;
              ASSERT_EQ(dst.Row(py)[px], want)
                  << "rect " << r.Left << " at " << x << "," << y << " pixel " << px << "," << py;
            }
        }
  }
}

// A picture drawn in parts, each the whole picture clipped to it (as a card
// under another), gives the pixels of the picture drawn whole; so does a
// picture of scale 1 resampled onto the scale, on the pixels of its units.
TEST(ScaledBlit, ClippedPartsComposeToTheWholeAndResampledBlitsKeepToTheirUnits) {
  for (const PixelScale s : kScales) {
    SCOPED_TRACE(s.Factor());
    Surface src = NumberedAt(17, 13, s);
    for (int y = 0; y < src.Height(); y += 3) src.MutableRow(y)[y % src.Width()] = kKeyMagenta;
    SetSurfaceColorKey(src, 2);
    for (int x = 3; x < 8; ++x) {
      Surface whole(40, 30, s), parts(40, 30, s);
      ClippedBlit(src, whole, EmptyRect, x, 6, -1);
      for (const Rect& part : {Rect{0, 0, 40, 9}, Rect{0, 9, x + 5, 30}, Rect{x + 5, 9, x + 11, 14},
                               Rect{x + 11, 9, 40, 30}, Rect{x + 5, 14, x + 11, 30}}) {
        parts.ClipRect = part;
        ClippedBlit(src, parts, EmptyRect, x, 6, -1);
      }
      ASSERT_EQ(parts.Pixels(), whole.Pixels()) << x;
    }
    const Surface unit = Numbered(10, 8);
    Surface dst(40, 30, s);
    ClippedBlit(unit, dst, EmptyRect, 7, 5, 0);
    for (int py = 0; py < dst.Height(); ++py)
      for (int px = 0; px < dst.Width(); ++px) {
        const int ux = s.Unit(px), uy = s.Unit(py);
        const bool inside = ux >= 7 && ux < 17 && uy >= 5 && uy < 13;
        ASSERT_EQ(dst.Row(py)[px] != 0, inside) << px << "," << py;
      }
  }
}

TEST(BitmapFont, CellsAdvanceAndClip) {
  BitmapFont font;
  auto sheet = std::make_unique<Surface>(19 * 20, 27 * 5);
  for (int code = 32; code < 127; ++code) {
    const int n = code - 32;
    sheet->Fill({19 * (n % 20), 27 * (n / 20), 19 * (n % 20) + 19, 27 * (n / 20) + 27},
                static_cast<Pixel>(code));
  }
  font.UseSurface(std::move(sheet), 19, 27, 20);
  EXPECT_EQ(font.CellRect('A'), (Rect{247, 27, 266, 54}));

  Surface dst(100, 40);
  font.XPos = 10.4f;  // rounds to 10
  font.YPos = 2;
  font.DrawText(dst, "", -1);
  EXPECT_EQ(dst.Row(2)[10], 0);
  font.DrawText(dst, "ABC", -1);
  EXPECT_EQ(dst.Row(2)[10], 'A');
  EXPECT_EQ(dst.Row(2)[10 + 17], 'B');
  EXPECT_EQ(dst.Row(2)[10 + 34], 'C');  // the third glyph starts 34 pixels right
  EXPECT_EQ(dst.Row(2)[10 + 34 + 18], 'C');
  EXPECT_EQ(dst.Row(2)[10 + 34 + 19], 0);

  Surface clipped(100, 40);
  clipped.ClipRect = {12, 0, 30, 40};
  font.DrawText(clipped, "A\x01~", -1);  // a character without a cell is skipped
  EXPECT_EQ(clipped.Row(2)[11], 0);
  EXPECT_EQ(clipped.Row(2)[12], 'A');
  EXPECT_EQ(clipped.Row(2)[29], 0);  // the second position has no glyph drawn under it
  EXPECT_EQ(clipped.Row(2)[30], 0);

  // A sheet at scale 2 (cells of 38 x 54 pixels) draws at the same places in
  // units, each glyph twice as large; fills take units too.
  BitmapFont sharp;
  sharp.UseSurface(std::make_unique<Surface>(Magnified(*font.Sheet, 2)), 19, 27, 20);
  Surface scaled(200, 80);
  scaled.SetScale(PixelScale::Whole(2));
  scaled.Fill({0, 0, 100, 40}, 0);
  sharp.XPos = 10.4f;
  sharp.YPos = 2;
  sharp.DrawText(scaled, "ABC", -1);
  Surface unit(100, 40);
  font.DrawText(unit, "ABC", -1);
  EXPECT_EQ(scaled.Pixels(), Magnified(unit, 2).Pixels());
}

TEST(BitmapFont, Utf8TextTakesOnePlaceACharacter) {
  // Each cell filled with its number + 1: a sheet of every cell, and one of
  // the first five rows only (codes 32 to 126).
  auto sheet = [](int rows) {
    auto s = std::make_unique<Surface>(19 * 20, 27 * rows);
    for (int n = 0; n < 20 * rows; ++n)
      s->Fill({19 * (n % 20), 27 * (n / 20), 19 * (n % 20) + 19, 27 * (n / 20) + 27},
              static_cast<Pixel>(n + 1));
    return s;
  };
  BitmapFont font, ascii;
  font.UseSurface(sheet((SheetCells() + 19) / 20), 19, 27, 20);
  ascii.UseSurface(sheet(5), 19, 27, 20);

  // A, e acute, the euro sign, a Cyrillic letter no sheet holds, a bad byte, B.
  const std::string text =
      "A\xc3\xa9\xe2\x82\xac\xd0\x96\xff"
      "B";
  EXPECT_EQ(font.TextRect(0, 0, text), (Rect{0, 0, 6 * 17 + 2, 27}));
  auto cell = [](char32_t c) { return static_cast<Pixel>(GlyphCell(c) + 1); };
  const Pixel want[] = {cell('A'), cell(0xE9), cell(0x20AC), 0, 0, cell('B')};
  Surface dst(120, 30), old(120, 30);
  font.DrawText(dst, text, -1);
  ascii.DrawText(old, text, -1);
  for (int place = 0; place < 6; ++place) {
    EXPECT_EQ(dst.Row(0)[place * 17 + 8], want[place]) << place;
    // A sheet of codes 32 to 126 alone leaves the others' places empty.
    EXPECT_EQ(old.Row(0)[place * 17 + 8], place == 0 || place == 5 ? want[place] : 0) << place;
  }
  EXPECT_TRUE(font.HasCell(0x17F));
  EXPECT_FALSE(ascii.HasCell(0xE9));
  EXPECT_FALSE(font.HasCell(0x416));
}

}  // namespace
}  // namespace zandivar
