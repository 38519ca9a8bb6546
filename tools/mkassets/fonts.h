#pragma once

#include <string>
#include <vector>

#include "image.h"

namespace mkassets {

inline constexpr int kCellWidth = 19;
inline constexpr int kCellHeight = 27;
inline constexpr int kCellsPerRow = 20;

struct FontSheetStyle {
  Rgba Ink;
  // A dark edge under light text so it reads on the baize; alpha 0 for none.
  Rgba Shadow{};
  // Widest ink a glyph may have: the size is the largest whose glyphs fit the
  // cell height and whose digits and small letters fit this width; a wider
  // glyph (M, W, @) is narrowed to it.
  int MaxInkWidth = 17;
  // Thickens thin strokes by this many pixels (0: as drawn).
  float Embolden = 0;
  // A second face for the letters (a fourteen-segment M reads better than a
  // seven-segment one); empty: one face for all.
  std::string LetterFont;
  // The only characters of codes 32 to 126 the sheet holds (for a face meant
  // for some characters, such as the clock's); empty: every character of
  // platform/glyph_cells.h.
  std::string Only;
  // Faces for the characters beyond codes 32 to 126 that the face lacks, and
  // for the accents its letters are given; tried in order.
  std::vector<std::string> Fallbacks;
};

// A bitmap font sheet: cells of 19 x 27, 20 per row, each holding the
// character platform/glyph_cells.h gives it (cell n holds code n + 32 for
// codes 32 to 126), each glyph centred in its cell. A character the face lacks
// is drawn from its letter and accent, else from a fallback face, and is
// squeezed to fit the cell; one found nowhere fails the sheet. At render scale
// k the cells and every length of the style are k times as large.
bool BuildFontSheet(const std::string& fontPath, const FontSheetStyle& style, Image& sheet,
                    std::string& error, int k = 1);
// How many rows of cells the style's sheet has.
int FontSheetRows(const FontSheetStyle& style);

}  // namespace mkassets
