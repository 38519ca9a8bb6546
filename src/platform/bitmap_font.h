#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"

namespace zandivar {

class Platform;

// A bitmap font: one picture of equal cells, Colums cells per row, each
// holding the character glyph_cells.h gives it (cell n holds code n + 32 for
// codes 32 to 126). Texts are UTF-8; each character advances by width - 2
// units. Cells are in units of the picture's scale.
class BitmapFont {
 public:
  // Loads the picture through the platform (a failure ends through EndProgram with
  // this routine's heading).
  void CreateSpriteFromFile(Platform& sys, const std::string& strFile, int32_t intWidth,
                            int32_t intHeight, int16_t Colums);
  // Uses an already decoded picture (tools and tests), or another font's sheet:
  // fonts that only place their texts elsewhere share one picture.
  void UseSurface(std::shared_ptr<Surface> surface, int32_t intWidth, int32_t intHeight,
                  int16_t Colums);
  void SetTransColor(int color);
  // Draws sText at (XPos, YPos), clipped against DstSurface.ClipRect. A
  // character the sheets do not hold, or whose cell lies outside the picture,
  // leaves its place empty.
  void DrawText(Surface& DstSurface, const std::string& sText, int ColKey);
  // The cell rectangle of a character; empty for one the sheets do not hold.
  Rect CellRect(char32_t c) const;
  // Whether the picture holds the character's cell.
  bool HasCell(char32_t c) const;
  // Where DrawText at (x, y) may paint sText: each character advances width - 2
  // units and the last one's cell ends 2 units further.
  Rect TextRect(int32_t x, int32_t y, const std::string& sText) const;

  float XPos = 0;
  float YPos = 0;
  int32_t width = 0;
  int32_t height = 0;
  // Shared with the fonts that draw from the same picture; a font that loads
  // a new one leaves the old one to the fonts still holding it.
  std::shared_ptr<Surface> Sheet;

 private:
  int32_t Colums = 1;
  int16_t CurrentChar = 0;
};

}  // namespace zandivar
