#pragma once

#include <string>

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
  // Characters to leave empty (for a face meant only for some characters).
  std::string Only;
};

// A bitmap font sheet: cells of 19 x 27, 20 per row, cell n holding character
// code n + 32 for codes 32..126, each glyph centred in its cell. At render
// scale k the cells and every length of the style are k times as large.
bool BuildFontSheet(const std::string& fontPath, const FontSheetStyle& style, Image& sheet,
                    std::string& error, int k = 1);

}  // namespace mkassets
