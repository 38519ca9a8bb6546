#pragma once

namespace zandivar {

// The characters a bitmap font sheet holds, and the cell of each. Codes 32 to
// 126 lie in cells 0 to 94, cell n holding code n + 32, as the game's fonts
// always had them; from cell 100, the start of the sixth row, follow the rest
// of Latin-1, Latin Extended-A and the punctuation of German and French
// typography, in the order of these ranges. mkassets draws the sheets by this
// table and BitmapFont reads them by it.
struct CodeRange {
  char32_t First, Last;
};
inline constexpr CodeRange kSheetRanges[] = {
    {0xA0, 0xAC},      // no-break space to not sign (the soft hyphen is left out)
    {0xAE, 0x17F},     // registered sign to long s: Latin-1 and Latin Extended-A
    {0x2013, 0x2014},  // en and em dash
    {0x2018, 0x201A},  // single quotation marks
    {0x201C, 0x201E},  // double quotation marks
    {0x2022, 0x2022},  // bullet
    {0x2026, 0x2026},  // ellipsis
    {0x202F, 0x202F},  // narrow no-break space
    {0x2039, 0x203A},  // single guillemets
    {0x20AC, 0x20AC},  // euro sign
};
inline constexpr int kFirstExtraCell = 100;

// The cell of a character; -1 when the sheets do not hold it.
constexpr int GlyphCell(char32_t c) {
  if (c >= 32 && c <= 126) return static_cast<int>(c) - 32;
  int cell = kFirstExtraCell;
  for (const CodeRange& r : kSheetRanges) {
    if (c >= r.First && c <= r.Last) return cell + static_cast<int>(c - r.First);
    cell += static_cast<int>(r.Last - r.First) + 1;
  }
  return -1;
}

// One past the last cell.
constexpr int SheetCells() {
  int cells = kFirstExtraCell;
  for (const CodeRange& r : kSheetRanges) cells += static_cast<int>(r.Last - r.First) + 1;
  return cells;
}

// Characters that draw nothing: their cells are meant to be empty.
constexpr bool IsSpaceCharacter(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x202F;
}

}  // namespace zandivar
