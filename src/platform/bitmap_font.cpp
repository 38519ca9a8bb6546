#include "platform/bitmap_font.h"

#include "platform/platform.h"
#include "platform/rounding.h"

namespace zandivar {

void BitmapFont::CreateSpriteFromFile(Platform& sys, const std::string& strFile, int32_t intWidth,
                                      int32_t intHeight, int16_t Colums_) {
  Colums = Colums_ > 0 ? Colums_ : 1;
  width = intWidth;
  height = intHeight;
  sys.CreateSurfaceFromFile(Sheet, strFile, "BitmapFont.CreateSpriteFromFile");
}

void BitmapFont::UseSurface(std::unique_ptr<Surface> surface, int32_t intWidth, int32_t intHeight,
                            int16_t Colums_) {
  Colums = Colums_ > 0 ? Colums_ : 1;
  width = intWidth;
  height = intHeight;
  Sheet = std::move(surface);
}

void BitmapFont::SetTransColor(int color) {
  if (Sheet) SetSurfaceColorKey(*Sheet, color);
}

Rect BitmapFont::CellRect(int code) const {
  const int32_t n = code - 32;
  const int32_t col = n % Colums, row = n / Colums;
  return Rect{width * col, height * row, width * col + width, height * row + height};
}

Rect BitmapFont::TextRect(int32_t x, int32_t y, const std::string& sText) const {
  const auto n = static_cast<int32_t>(sText.size());
  return Rect{x, y, x + (n > 0 ? n * (width - 2) + 2 : 0), y + height};
}

void BitmapFont::DrawText(Surface& DstSurface, const std::string& sText, int ColKey) {
  if (!Sheet) return;
  for (size_t i = 0; i < sText.size(); ++i) {
    const int code = static_cast<unsigned char>(sText[i]);
    CurrentChar = static_cast<int16_t>(code - 32);
    const Rect cell = CellRect(code);
    if (CurrentChar < 0 || cell.Bottom > Sheet->LogicalHeight() ||
        cell.Right > Sheet->LogicalWidth())
      continue;
    const float x = XPos + static_cast<float>((width - 2) * static_cast<int32_t>(i));
    ClippedBlit(*Sheet, DstSurface, cell, RoundHalfEven(x), RoundHalfEven(YPos), ColKey);
  }
}

}  // namespace zandivar
