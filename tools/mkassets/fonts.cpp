/*
 * Turns a scalable font into a sheet of fixed cells for the character codes 33 to 126. It first
 * tries sizes from large to small, measuring the glyphs until they fit a cell, then fixes one
 * baseline for all cells, and finally renders, thickens, narrows, shadows and copies glyph by
 * glyph. Measuring and drawing choose characters and faces through the same two helpers, Wanted
 * and FaceFor, so both passes must keep using them.
 */
#include "fonts.h"

#include <memory>

#include "text.h"

namespace mkassets {

namespace {

// An empty Only admits every character; otherwise only the characters it lists are drawn.
bool Wanted(const FontSheetStyle& style, int code) {
  return style.Only.empty() || style.Only.find(static_cast<char>(code)) != std::string::npos;
}

// Horizontal ink extent of a rendered glyph, or false when it has none.
bool InkColumns(const Image& img, int& x0, int& x1) {
  // The extent starts inverted, so an image without ink leaves x1 below x0 and yields false.
  x0 = img.Width();
  x1 = -1;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (img.At(x, y).a > 0.02f) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
      }
  return x1 >= x0;
}

// The columns x0..x1 of img squeezed (box filter) into width columns.
Image SqueezeColumns(const Image& img, int x0, int x1, int width) {
  Image out(width, img.Height());
  const float scale = static_cast<float>(x1 - x0 + 1) / static_cast<float>(width);
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < width; ++x) {
      // Output column x covers the source span a..b. Squeezing 20 columns into 16 gives a scale of
      // 1.25, so column 1 covers 1.25..2.5 and takes 0.75 of source column 1 and 0.5 of column 2.
      const float a = static_cast<float>(x0) + static_cast<float>(x) * scale, b = a + scale;
      float sum = 0;
      Rgba colour{};
      for (int sx = static_cast<int>(a); sx < static_cast<int>(std::ceil(b)); ++sx) {
        const float w =
            std::min(b, static_cast<float>(sx + 1)) - std::max(a, static_cast<float>(sx));
        if (w <= 0 || sx >= img.Width()) continue;
        // Only alpha is averaged; the colour is that of the last column touched. This suits a
        // glyph in a single ink, so the squeeze has to come before the shadow.
        colour = img.At(sx, y);
        sum += img.At(sx, y).a * w;
      }
      colour.a = std::min(1.0f, sum / scale);
      out.At(x, y) = colour;
    }
  return out;
}

// Heights relative to the baseline, upwards positive. The start values are out of range so that
// the first measured glyph replaces them.
struct Extent {
  int top = -1000, bottom = 1000, refWidth = 0;
};

bool IsLetter(int code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

// The face that draws a character.
const Font& FaceFor(const Font& main, const Font* letters, int code) {
  return letters && IsLetter(code) ? *letters : main;
}

// Ink extent above and below the baseline of the wanted glyphs, and the widest
// digit or small letter.
Extent Measure(const Font& mainFont, const Font* letters, const FontSheetStyle& style) {
  // Capitals, m and w do not count towards refWidth, or one wide glyph would shrink the whole
  // font; they are squeezed later instead. When Only is set, every glyph measured counts.
  Extent e;
  for (int code = 33; code <= 126; ++code) {
    const Font& font = FaceFor(mainFont, letters, code);
    if (!Wanted(style, code) || !font.Provides(static_cast<unsigned>(code))) continue;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!font.GlyphBox(static_cast<unsigned>(code), minX, maxX, minY, maxY)) continue;
    e.top = std::max(e.top, maxY);
    e.bottom = std::min(e.bottom, minY);
    const bool reference =
        (code >= '0' && code <= '9') || (code >= 'a' && code <= 'z' && code != 'm' && code != 'w');
    if (reference || !style.Only.empty()) e.refWidth = std::max(e.refWidth, maxX - minX);
  }
  return e;
}

}  // namespace

bool BuildFontSheet(const std::string& fontPath, const FontSheetStyle& style, Image& sheet,
                    std::string& error, int k) {
  const bool shadowed = style.Shadow.a > 0;
  const int pad = shadowed ? k : 0;
  const int cellWidth = kCellWidth * k, cellHeight = kCellHeight * k;
  const int maxInkWidth = style.MaxInkWidth * k;
  // Room left for the shadow and one clear row at the bottom.
  const int usableHeight = cellHeight - k - pad;
  std::unique_ptr<Font> font, letters;
  Extent extent;
  // Sizes fall one by one, so the first that fits is the largest. Both faces are opened at the
  // same size and have to fit together.
  for (int size = 40 * k; size >= 8; --size) {
    auto candidate = std::make_unique<Font>(fontPath, size);
    std::unique_ptr<Font> candidateLetters;
    if (!style.LetterFont.empty())
      candidateLetters = std::make_unique<Font>(style.LetterFont, size);
    if (!candidate->Ok() || (candidateLetters && !candidateLetters->Ok())) {
      error = (candidate->Ok() ? style.LetterFont : fontPath) + ": cannot be opened";
      return false;
    }
    const Extent e = Measure(*candidate, candidateLetters.get(), style);
    if (e.top - e.bottom <= usableHeight && e.refWidth <= maxInkWidth) {
      font = std::move(candidate);
      letters = std::move(candidateLetters);
      extent = e;
      break;
    }
  }
  if (!font) {
    error = fontPath + ": no size fits the cells";
    return false;
  }

  // Baseline inside the cell: the ink box centred in the usable height.
  const int baseline = (usableHeight - (extent.top - extent.bottom)) / 2 + extent.top;
  // Five rows of 20 hold 100 cells, enough for the highest index, 94. Cells that get no glyph stay
  // clear.
  sheet = Image(cellWidth * kCellsPerRow, cellHeight * 5);
  for (int code = 33; code <= 126; ++code) {
    const Font& face = FaceFor(*font, letters.get(), code);
    if (!Wanted(style, code) || !face.Provides(static_cast<unsigned>(code))) continue;
    Image glyph = RenderGlyph(face, static_cast<unsigned>(code), style.Ink);
    int thicken = 0;
    if (style.Embolden > 0) {
      thicken = k;
      // Thickening is a shadow in the ink colour without offset. It widens the strokes, so the ink
      // is measured only afterwards.
      glyph = WithShadow(glyph, 0, 0, style.Embolden * static_cast<float>(k), style.Ink, thicken);
    }
    int x0 = 0, x1 = 0;
    if (!InkColumns(glyph, x0, x1)) continue;
    if (x1 - x0 + 1 > maxInkWidth) {
      glyph = SqueezeColumns(glyph, x0, x1, maxInkWidth);
      // The squeezed image starts at its first ink column, so the extent is reset to match.
      x0 = 0, x1 = maxInkWidth - 1;
    }
    if (shadowed) glyph = WithShadow(glyph, k, k, 0.8f * static_cast<float>(k), style.Shadow, k);
    // At k = 1, code 65 is cell 33, that is column 13 of row 1, with its corner at (247, 27).
    const int n = code - 32;
    const int cellX = (n % kCellsPerRow) * cellWidth, cellY = (n / kCellsPerRow) * cellHeight;
    const int inkW = x1 - x0 + 1;
    // The ink is centred in the cell less 2k columns: ink 11 wide starts 3 columns in at k = 1.
    // Since x0 was taken after thickening, only the shadow margin is subtracted here, while dy has
    // to remove both margins.
    const int dx = cellX + (cellWidth - 2 * k - inkW) / 2 - x0 - pad;
    // The rendered glyph's top row is the font's ascent above the baseline.
    const int dy = cellY + baseline - face.Ascent() - pad - thicken;
    // Copy only inside the cell, so neighbours never bleed into each other.
    for (int y = 0; y < glyph.Height(); ++y)
      for (int x = 0; x < glyph.Width(); ++x) {
        const int tx = dx + x, ty = dy + y;
        if (tx < cellX || tx >= cellX + cellWidth || ty < cellY || ty >= cellY + cellHeight)
          continue;
        sheet.Blend(tx, ty, glyph.At(x, y));
      }
  }
  return true;
}

}  // namespace mkassets
