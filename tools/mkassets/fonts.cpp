#include "fonts.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/glyph_cells.h"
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

Image Transposed(const Image& img) {
  Image out(img.Height(), img.Width());
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) out.At(y, x) = img.At(x, y);
  return out;
}

// Vertical ink extent, or false when there is none.
bool InkRows(const Image& img, int& y0, int& y1) {
  return InkColumns(Transposed(img), y0, y1);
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

// A glyph as drawn: Top rows of it lie above the baseline.
struct Glyph {
  Image Ink;
  int Top = 0;
};

Glyph Render(const Font& face, char32_t c, Rgba ink) {
  return {RenderGlyph(face, static_cast<unsigned>(c), ink), face.Ascent()};
}

// The faces a character beyond codes 32 to 126 may come from: the sheet's own,
// then its fallbacks.
struct Faces {
  const Font& Main;
  const std::vector<std::unique_ptr<Font>>& Fallbacks;

  const Font* Providing(char32_t c) const {
    if (Main.Provides(static_cast<unsigned>(c))) return &Main;
    for (const auto& f : Fallbacks)
      if (f->Provides(static_cast<unsigned>(c))) return f.get();
    return nullptr;
  }
};

// The spacing forms that draw a combining accent, the most fitting first.
std::vector<char32_t> AccentForms(gunichar mark) {
  switch (mark) {
    case 0x300:
      return {0x60, 0x2CB};  // grave
    case 0x301:
      return {0xB4, 0x2CA};  // acute
    case 0x302:
      return {0x2C6, 0x5E};  // circumflex
    case 0x303:
      return {0x2DC, 0x7E};  // tilde
    case 0x304:
      return {0xAF, 0x2C9};  // macron
    case 0x306:
      return {0x2D8};  // breve
    case 0x307:
      return {0x2D9};  // dot above
    case 0x308:
      return {0xA8};  // diaeresis
    case 0x30A:
      return {0x2DA, 0xB0};  // ring above
    case 0x30B:
      return {0x2DD};  // double acute
    case 0x30C:
      return {0x2C7};  // caron
    case 0x327:
      return {0xB8};  // cedilla
    case 0x328:
      return {0x2DB};  // ogonek
    default:
      return {};
  }
}

// Clears what lies above the first clear row under the glyph's top ink: the
// dot of i and j, before an accent takes its place.
void DropDot(Image& img) {
  int y0 = 0, y1 = 0;
  if (!InkRows(img, y0, y1)) return;
  auto inked = [&](int y) {
    for (int x = 0; x < img.Width(); ++x)
      if (img.At(x, y).a > 0.02f) return true;
    return false;
  };
  int gap = y0;
  while (gap <= y1 && inked(gap)) ++gap;
  if (gap > y1) return;  // no dot of its own
  for (int y = y0; y < gap; ++y)
    for (int x = 0; x < img.Width(); ++x) img.At(x, y) = {};
}

// A letter with an accent drawn from its base letter and the accent's
// spacing form, the way the Unicode decomposition puts them together: the
// accent centred over the letter's ink (or under it), a gap of k pixels
// between. Carons on d, l, L and t become the apostrophe-like stroke beside
// them, the ogonek hangs at the right. False when the parts are not there.
bool Compose(const Faces& faces, char32_t c, Rgba ink, int k, Glyph& out) {
  gunichar base = 0, mark = 0;
  if (c == 0x131) {  // dotless i: the face's i without its dot
    base = 'i';
  } else if (!g_unichar_decompose(c, &base, &mark) || mark == 0) {
    return false;
  }
  if (!faces.Main.Provides(base)) return false;
  Glyph letter = Render(faces.Main, base, ink);
  const bool below = mark == 0x327 || mark == 0x328;
  if ((base == 'i' || base == 'j') && !below) DropDot(letter.Ink);
  int lx0 = 0, lx1 = 0, ly0 = 0, ly1 = 0;
  if (!InkColumns(letter.Ink, lx0, lx1) || !InkRows(letter.Ink, ly0, ly1)) return false;
  if (mark == 0) {
    out = letter;
    return true;
  }

  const bool beside = mark == 0x30C && (base == 'd' || base == 'l' || base == 'L' || base == 't');
  std::vector<char32_t> forms = beside ? std::vector<char32_t>{0x2019, '\''} : AccentForms(mark);
  if (base == 'g' && mark == 0x327) forms = {0x2018};  // a turned comma above g
  const Font* face = nullptr;
  char32_t form = 0;
  for (char32_t f : forms)
    if ((face = faces.Providing(f))) {
      form = f;
      break;
    }
  if (!face) return false;
  const Glyph accent = Render(*face, form, ink);
  int ax0 = 0, ax1 = 0, ay0 = 0, ay1 = 0;
  if (!InkColumns(accent.Ink, ax0, ax1) || !InkRows(accent.Ink, ay0, ay1)) return false;

  // Where the accent's ink goes, in the letter's rows and columns.
  const bool above = !below || forms.front() == 0x2018;
  int x = (lx0 + lx1 - (ax1 - ax0)) / 2;
  int y = above ? ly0 - k - (ay1 - ay0 + 1) : ly1 + 1 - (ay1 - ay0 + 1) / 3;
  if (beside) x = lx1 + k, y = ly0;
  if (mark == 0x328) x = lx1 - (ax1 - ax0), y = ly1 + 1 - (ay1 - ay0 + 1) / 4;
  // One picture holding both, grown upwards and downwards as the accent needs.
  const int grow = std::max(0, -y), right = std::max(letter.Ink.Width(), x + ax1 - ax0 + 1);
  const int height = std::max(letter.Ink.Height(), y + ay1 - ay0 + 1) + grow;
  Image both(std::max(right, 0) + std::max(0, -x), height);
  const int shiftX = std::max(0, -x);
  both.Draw(letter.Ink, shiftX, grow);
  both.Draw(accent.Ink.Crop(ax0, ay0, ax1 - ax0 + 1, ay1 - ay0 + 1), x + shiftX, y + grow);
  out = {both, letter.Top + grow};
  return true;
}

// The glyph of a character beyond codes 32 to 126: the sheet's face, else
// composed from a letter and an accent, else a fallback face's.
bool ExtraGlyph(const Faces& faces, char32_t c, Rgba ink, int k, Glyph& out) {
  if (faces.Main.Provides(static_cast<unsigned>(c))) {
    out = Render(faces.Main, c, ink);
    return true;
  }
  if (Compose(faces, c, ink, k, out)) return true;
  if (const Font* f = faces.Providing(c)) {
    out = Render(*f, c, ink);
    return true;
  }
  return false;
}

// Moves and squeezes (box filter) the glyph's rows so that its ink lies within
// rows 0 .. rows - 1 below the cell's top, the baseline `baseline` rows down.
// A glyph that reaches out of them mostly lying inside (an accented capital)
// is squeezed into its part inside, keeping its baseline; one lying mostly
// outside (an accent alone) is moved in.
void FitRows(Glyph& g, int baseline, int rows) {
  int y0 = 0, y1 = 0;
  if (!InkRows(g.Ink, y0, y1)) return;
  const int top = baseline - g.Top + y0, bottom = baseline - g.Top + y1, height = y1 - y0 + 1;
  if (top >= 0 && bottom < rows) return;
  int from = std::max(top, 0), to = std::min(bottom, rows - 1);
  if (2 * (to - from + 1) < height) {
    from = std::clamp(top, 0, std::max(0, rows - height));
    to = std::min(rows - 1, from + height - 1);
  }
  g.Ink = Transposed(SqueezeColumns(Transposed(g.Ink), y0, y1, to - from + 1));
  g.Top = baseline - from;
}

// The size of a fallback face whose capitals stand as tall as the sheet's.
int MatchingSize(const Font& main, const std::string& path, int size) {
  int minX = 0, maxX = 0, minY = 0, want = 0;
  if (!main.GlyphBox('H', minX, maxX, minY, want)) return size;
  int best = size, bestMiss = 1 << 20;
  for (int s = std::max(4, size / 2); s <= size * 2; ++s) {
    const Font f(path, s);
    int height = 0;
    if (!f.Ok() || !f.GlyphBox('H', minX, maxX, minY, height)) continue;
    if (std::abs(height - want) < bestMiss) best = s, bestMiss = std::abs(height - want);
  }
  return best;
}

std::string CodeName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

}  // namespace

int FontSheetRows(const FontSheetStyle& style) {
  const int cells = style.Only.empty() ? zandivar::SheetCells() : 95;
  return (cells + kCellsPerRow - 1) / kCellsPerRow;
}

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
  int chosenSize = 0;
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
      chosenSize = size;
      break;
    }
  }
  if (!font) {
    error = fontPath + ": no size fits the cells";
    return false;
  }
  std::vector<std::unique_ptr<Font>> fallbacks;
  for (const std::string& path : style.Fallbacks) {
    fallbacks.push_back(std::make_unique<Font>(path, MatchingSize(*font, path, chosenSize)));
    if (!fallbacks.back()->Ok()) {
      error = path + ": cannot be opened";
      return false;
    }
  }
  const Faces faces{*font, fallbacks};

  // Baseline inside the cell: the ink box centred in the usable height.
  const int baseline = (usableHeight - (extent.top - extent.bottom)) / 2 + extent.top;
  sheet = Image(cellWidth * kCellsPerRow, cellHeight * FontSheetRows(style));
  auto place = [&](Glyph g, int cell, bool fitRows) {
    int thicken = 0;
    if (style.Embolden > 0) {
      thicken = k;
      g.Ink = WithShadow(g.Ink, 0, 0, style.Embolden * static_cast<float>(k), style.Ink, thicken);
      g.Top += thicken;
    }
    if (fitRows) FitRows(g, baseline, usableHeight);
    int x0 = 0, x1 = 0;
    if (!InkColumns(g.Ink, x0, x1)) return false;
    if (x1 - x0 + 1 > maxInkWidth) {
      g.Ink = SqueezeColumns(g.Ink, x0, x1, maxInkWidth);
      x0 = 0, x1 = maxInkWidth - 1;
    }
    if (shadowed) g.Ink = WithShadow(g.Ink, k, k, 0.8f * static_cast<float>(k), style.Shadow, k);
    const int cellX = (cell % kCellsPerRow) * cellWidth, cellY = (cell / kCellsPerRow) * cellHeight;
    const int inkW = x1 - x0 + 1;
    const int dx = cellX + (cellWidth - 2 * k - inkW) / 2 - x0 - pad;
    // The glyph's top row lies g.Top (and the shadow's pad) above the baseline.
    const int dy = cellY + baseline - g.Top - pad;
    // Copy only inside the cell, so neighbours never bleed into each other.
    for (int y = 0; y < g.Ink.Height(); ++y)
      for (int x = 0; x < g.Ink.Width(); ++x) {
        const int tx = dx + x, ty = dy + y;
        if (tx < cellX || tx >= cellX + cellWidth || ty < cellY || ty >= cellY + cellHeight)
          continue;
        sheet.Blend(tx, ty, g.Ink.At(x, y));
      }
    return true;
  };

  for (int code = 33; code <= 126; ++code) {
    const Font& face = FaceFor(*font, letters.get(), code);
    if (!Wanted(style, code) || !face.Provides(static_cast<unsigned>(code))) continue;
    place(Render(face, static_cast<char32_t>(code), style.Ink), code - 32, false);
  }
  if (!style.Only.empty()) return true;
  // Every other character of the sheets, or the build fails: a text in any
  // language finds its glyphs.
  for (const zandivar::CodeRange& r : zandivar::kSheetRanges)
    for (char32_t c = r.First; c <= r.Last; ++c) {
      if (zandivar::IsSpaceCharacter(c)) continue;
      Glyph g;
      if (!ExtraGlyph(faces, c, style.Ink, k, g) || !place(g, zandivar::GlyphCell(c), true)) {
        error = fontPath + ": no glyph for " + CodeName(c) + " in it or its fallbacks";
        return false;
      }
    }
  return true;
}

}  // namespace mkassets
