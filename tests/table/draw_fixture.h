#pragma once

// Small synthetic pictures whose colours name what was drawn: every card face,
// the back, the frame, signs, menu buttons and each glyph of each font has its
// own colour, so a pixel of the back buffer tells which picture lies on top.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/colour.h"
#include "platform/headless/headless_platform.h"
#include "state/game.h"
#include "state/game_state.h"
#include "table/compute_layout.h"
#include "table/draw_table.h"

namespace zandivar::drawtest {

inline constexpr Pixel kBackground = Rgb565(0, 120, 0);
inline constexpr Pixel kCardBack = Rgb565(0, 0, 160);
inline constexpr Pixel kFrame = Rgb565(0, 200, 255);
inline constexpr Pixel kPage = Rgb565(250, 240, 200);
inline constexpr Pixel kLine = Rgb565(40, 40, 40);
inline constexpr Pixel kMouse = Rgb565(255, 255, 0);
inline constexpr int kFrameBorder = 3;
inline constexpr int kGlyphWidth = 19, kGlyphHeight = 27;

constexpr Pixel FaceColour(int i) {
  return static_cast<Pixel>(0x2000 + i);
}
constexpr Pixel SignColour(int k) {
  return static_cast<Pixel>(0x3000 + k);
}
constexpr Pixel MenuColour(int k) {
  return static_cast<Pixel>(0x3100 + k);
}
// Fonts: 0..10 the row fonts, 20 the digit font, 21 the deluxe font.
constexpr Pixel GlyphColour(int font, int code) {
  return static_cast<Pixel>(0x4000 + font * 0x100 + code);
}
inline constexpr int kDigitFont = 20, kDeluxeFont = 21;

// The pictures are made at a render scale, in units; with plain blocks every
// picture and glyph cell is one opaque block of its colour (a space stays
// transparent), so each blit paints exactly the pixels of its units.
struct SyntheticForm {
  PixelScale Scale = {};
  bool PlainBlocks = false;
};

inline std::unique_ptr<Surface> Solid(int w, int h, Pixel colour, bool keyed = true,
                                      PixelScale scale = {}) {
  auto s = std::make_unique<Surface>(w, h, scale);
  s->Fill({0, 0, w, h}, colour);
  if (keyed) SetSurfaceColorKey(*s, 2);
  return s;
}

// A glyph sheet: each printable character a solid block in its font's colour,
// two keyed columns at the right so neighbouring glyphs never overlap; space is
// wholly transparent.
inline std::unique_ptr<BitmapFont> SyntheticFont(int font, SyntheticForm form = {}) {
  auto sheet = std::make_unique<Surface>(20 * kGlyphWidth, 5 * kGlyphHeight, form.Scale);
  sheet->Fill({0, 0, 20 * kGlyphWidth, 5 * kGlyphHeight}, kKeyMagenta);
  const int gap = form.PlainBlocks ? 0 : 2;
  for (int code = 33; code < 132; ++code) {
    const int n = code - 32, x = (n % 20) * kGlyphWidth, y = (n / 20) * kGlyphHeight;
    sheet->Fill({x, y, x + kGlyphWidth - gap, y + kGlyphHeight}, GlyphColour(font, code));
  }
  auto f = std::make_unique<BitmapFont>();
  f->UseSurface(std::move(sheet), kGlyphWidth, kGlyphHeight, 20);
  f->SetTransColor(2);
  return f;
}

inline void LoadSyntheticAssets(Game& g, SyntheticForm form = {}) {
  auto solid = [&](int w, int h, Pixel colour) { return Solid(w, h, colour, true, form.Scale); };
  g.Background = Solid(800, 600, kBackground, false, form.Scale);
  g.CardBack = solid(102, 153, kCardBack);
  for (int i = 0; i < 52; ++i) g.CardFaces[static_cast<size_t>(i)] = solid(102, 153, FaceColour(i));
  for (int k = 0; k < 4; ++k) {
    g.SignImages[static_cast<size_t>(k)] = solid(60, 40, SignColour(k));
    g.MenuImages[static_cast<size_t>(k)] = solid(270, 60, MenuColour(k));
  }
  g.HighlightFrame = solid(102, 153, kFrame);
  g.ScorePage = solid(480, 590, kPage);
  g.LineHorz1 = solid(350, 3, kLine);
  g.LineHorz2 = solid(350, 3, kLine);
  g.MouseImage = solid(32, 32, kMouse);
  if (!form.PlainBlocks) {
    g.HighlightFrame->Fill({kFrameBorder, kFrameBorder, 102 - kFrameBorder, 153 - kFrameBorder},
                           kKeyMagenta);
    g.MouseImage->Fill({0, 0, 32, 4}, kKeyMagenta);
  }
  for (int n = 0; n <= 10; ++n) g.RowFonts[static_cast<size_t>(n)] = SyntheticFont(n, form);
  g.FontDigit = SyntheticFont(kDigitFont, form);
  g.FontDeluxe = SyntheticFont(kDeluxeFont, form);
  g.FontHand = SyntheticFont(22, form);
}

// Reads back text written with a synthetic font: the centre of each glyph place
// names its character; a place showing no glyph reads as a space (trailing ones
// dropped). The font that
// drew the first glyph is returned in font (-1 when none).
inline std::string ReadText(const Surface& s, int x, int y, int length, int& font) {
  std::string text;
  font = -1;
  for (int i = 0; i < length; ++i) {
    const int cx = x + (kGlyphWidth - 2) * i + 8, cy = y + kGlyphHeight / 2;
    if (cx >= s.Width() || cy >= s.Height()) break;
    const Pixel p = s.Row(cy)[cx];
    if (p >= 0x4000 && p < 0x4000 + 23 * 0x100 && (p & 0xFF) > 32) {
      text += static_cast<char>(p & 0xFF);
      if (font < 0) font = (p - 0x4000) >> 8;
    } else {
      text += ' ';
    }
  }
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class DrawTest : public ::testing::Test {
 protected:
  DrawTest() : g(sys) {
    g.ResolutionTag = "800x600";
    g.DeckFolder = "Royal";
    g.HandSize = 13;
    ComputeLayout(g);
    InitGameState(g);
    g.CardHeight = 153;
    g.GameState = "NORMAL PLAY";
    LoadSyntheticAssets(g);
    sys.SetLocalTime({9, 5});
    sys.Mouse();  // the pointer's limits: the whole screen
  }

  Pixel At(int x, int y) const { return sys.BackBuffer().Row(y)[x]; }
  Surface& Screen() { return sys.BackBuffer(); }

  static Card Placed(int id, float x, float y, bool faceUp = true) {
    Card c;
    c.CardIndex = id;
    c.XPos = x;
    c.YPos = y;
    c.InUse = true;
    c.FaceUp = faceUp;
    c.Width = 102;
    c.Height = 153;
    return c;
  }

  // One frame's drawing as the frame update does it, without a game step.
  void Frame() {
    DrawBackground(g);
    DrawScorePageTab(g);
    DrawTable(g);
  }

  HeadlessPlatform sys;
  Game g;
};

}  // namespace zandivar::drawtest
