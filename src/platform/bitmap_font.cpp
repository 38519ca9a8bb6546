/*
 * Draws text by copying cells of one picture, the sheet, to a surface. The sheet is loaded from a
 * file or handed in, and until then colour keys and drawing do nothing. CellRect turns a character
 * into a place on the sheet, HasCell checks that place against the picture's size, and DrawText
 * relies on both.
 */
#include "platform/bitmap_font.h"

#include "platform/glyph_cells.h"
#include "platform/platform.h"
#include "platform/rounding.h"
#include "platform/utf8.h"

namespace zandivar {

void BitmapFont::CreateSpriteFromFile(Platform& sys, const std::string& strFile, int32_t intWidth,
                                      int32_t intHeight, int16_t Colums_) {
  // At least one column, since CellRect divides by it.
  Colums = Colums_ > 0 ? Colums_ : 1;
  width = intWidth;
  height = intHeight;
  std::unique_ptr<Surface> loaded;
  sys.CreateSurfaceFromFile(loaded, strFile, "BitmapFont.CreateSpriteFromFile");
  Sheet = std::move(loaded);
}

void BitmapFont::UseSurface(std::shared_ptr<Surface> surface, int32_t intWidth, int32_t intHeight,
                            int16_t Colums_) {
  Colums = Colums_ > 0 ? Colums_ : 1;
  width = intWidth;
  height = intHeight;
  Sheet = std::move(surface);
}

void BitmapFont::SetTransColor(int color) {
  if (Sheet) SetSurfaceColorKey(*Sheet, color);
}

Rect BitmapFont::CellRect(char32_t c) const {
  const int32_t n = GlyphCell(c);
  if (n < 0) return {};
  // With 16 columns, 'A' (code 65, cell 33) is in column 1 of row 2.
  const int32_t col = n % Colums, row = n / Colums;
  return Rect{width * col, height * row, width * col + width, height * row + height};
}

bool BitmapFont::HasCell(char32_t c) const {
  const Rect cell = CellRect(c);
  // The test of Right rejects the empty rectangle of a character without a cell.
  return Sheet && cell.Right > 0 && cell.Bottom <= Sheet->LogicalHeight() &&
         cell.Right <= Sheet->LogicalWidth();
}

Rect BitmapFont::TextRect(int32_t x, int32_t y, const std::string& sText) const {
  const auto n = static_cast<int32_t>(CodePointCount(sText));
  // With width 10, three characters take 3 * 8 + 2 = 26 units.
  return Rect{x, y, x + (n > 0 ? n * (width - 2) + 2 : 0), y + height};
}

void BitmapFont::DrawText(Surface& DstSurface, const std::string& sText, int ColKey) {
  if (!Sheet) return;
  int32_t place = 0;
  // NextCodePoint moves i; place also advances past a skipped character, which leaves the gap.
  for (size_t i = 0; i < sText.size(); ++place) {
    const char32_t c = NextCodePoint(sText, i);
    CurrentChar = static_cast<int16_t>(GlyphCell(c));
    if (!HasCell(c)) continue;
    const float x = XPos + static_cast<float>((width - 2) * place);
    ClippedBlit(*Sheet, DstSurface, CellRect(c), RoundHalfEven(x), RoundHalfEven(YPos), ColKey);
  }
}

}  // namespace zandivar
