#include "pictures.h"

#include <memory>

#include "platform/translation.h"
#include "text.h"

namespace mkassets {

using zandivar::TrNoop;

namespace {

// The words painted into pictures, each with its face's size and the room its
// place has (in units).
// TRANSLATORS: the word on the score sheet's index tab, written upwards at
// the table's edge in at most 100 pixels.
constexpr const char* kTabWord = TrNoop("SCORES");
// TRANSLATORS: the score sheet's heading, in at most 360 pixels.
constexpr const char* kSheetTitle = TrNoop("Score Sheet");
// TRANSLATORS: the line under the game's name on the options dialog's banner,
// in at most 265 pixels.
constexpr const char* kBannerLine = TrNoop("a trick-taking game for three");
struct WordPlace {
  const char* Msgid;
  int Size;
  int Room;
};
constexpr WordPlace kWordPlaces[] = {
    {kTabWord, 13, 100}, {kSheetTitle, 26, 360}, {kBannerLine, 14, 265}};

// Flat at 0 below e0 and at 1 above e1, with no slope at either end; e0 and e1 must differ.
// SmoothStep(-14, 0, -7) gives t = 0.5 and returns 0.5.
float SmoothStep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Alpha is left alone, and the channels are not clamped, so a factor above 1 can push them past 1.
Rgba Scale(Rgba c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

const Rgba kInk = Rgb(28, 38, 92);
const Rgba kPaper = Rgb(247, 241, 222);

// Centres an image on (cx, cy).
void DrawCentred(Image& dst, const Image& src, float cx, float cy) {
  // Rounds to whole pixels so that the source is never resampled. An image 5 wide centred on 10.5
  // starts at column 8 and fills 8 to 12.
  dst.Draw(src, static_cast<int>(std::lround(cx - static_cast<float>(src.Width()) / 2)),
           static_cast<int>(std::lround(cy - static_cast<float>(src.Height()) / 2)));
}

// Vertical ink extent of an image (rows with any coverage).
void InkRows(const Image& img, int& y0, int& y1) {
  // Starts as an inverted range, which stays inverted if no row has ink.
  y0 = img.Height(), y1 = -1;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (img.At(x, y).a > 0.05f) {
        y0 = std::min(y0, y), y1 = std::max(y1, y);
        break;
      }
  // A blank image counts as inked over its full height, so callers still get a usable centre.
  if (y1 < y0) y0 = 0, y1 = img.Height() - 1;
}

// Places an image so that its ink (not its line box) is centred vertically on cy.
void DrawInkCentredY(Image& dst, const Image& src, int x, float cy) {
  int y0 = 0, y1 = 0;
  InkRows(src, y0, y1);
  // y1 is inclusive, hence the + 1: ink in rows 4 to 9 has its centre at 7, so for cy = 30 the
  // image's top goes to 23.
  dst.Draw(src, x, static_cast<int>(std::lround(cy - static_cast<float>(y0 + y1 + 1) / 2)));
}

const unsigned kSuitSymbols[4] = {0x2663, 0x2665, 0x2666, 0x2660};  // clubs hearts diamonds spades
const char* const kSuitNames[4] = {"Clubs", "Hearts", "Diamonds", "Spades"};
bool IsRed(int suit) {
  return suit == 1 || suit == 2;
}

}  // namespace

Rgba BaizeMatte() {
  return Rgb(26, 92, 48);
}

Image DrawBackground(int w, int h, uint64_t seed, int k) {
  Image img(w * k, h * k);
  Noise grain(seed);
  const ValueNoise clouds(seed + 1, 64), mottle(seed + 2, 64), fibres(seed + 3, 128);
  const Rgba base = Rgb(34, 118, 62);
  const float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) / 2;
  const float unit = static_cast<float>(k);
  for (int y = 0; y < h * k; ++y)
    for (int x = 0; x < w * k; ++x) {
      // In units: the cloth's weave keeps its size at every scale.
      const float fx = static_cast<float>(x) / unit, fy = static_cast<float>(y) / unit;
      const float nx = (fx - cx) / cx, ny = (fy - cy) / cy;
      // Normalised so that r is 0 at the centre, about 0.71 at the middle of each side and 1 in
      // the corners, whatever the aspect ratio.
      const float r = std::sqrt((nx * nx + ny * ny) / 2);
      // Full brightness out to r = 0.3, falling to about 0.56 in the corners.
      const float vignette = 1.0f - 0.45f * SmoothStep(0.3f, 1.05f, r);
      // Three sizes of variation, sampled in unscaled units. The fibres use unequal divisors,
      // which stretches them along y.
      const float cloth = 0.045f * clouds.At(fx / 110, fy / 110) +
                          0.03f * mottle.At(fx / 24, fy / 24) +
                          0.025f * fibres.At(fx / 2.2f, fy / 7.0f);
      // One draw per output pixel, so unlike the weave the grain stays one pixel fine at every
      // scale and its pattern differs between scales.
      const float fine = 0.05f * static_cast<float>(grain.Signed());
      const float shade = vignette * (1 + cloth + fine);
      // A faint warm light in the middle of the table.
      Rgba c = Scale(base, shade);
      // Added after shading, so the vignette does not dim it; it fades to nothing in the corners.
      c.r += 0.02f * (1 - r), c.g += 0.025f * (1 - r);
      c.a = 1;
      img.At(x, y) = c;
    }
  return img;
}

bool WordsFit(const FontFiles& fonts, const Catalogue& words, std::string& error) {
  for (const WordPlace& place : kWordPlaces) {
    Font face(fonts.Serif, place.Size);
    if (!face.Ok()) continue;
    const int width = RenderText(face, words.Text(place.Msgid), Rgb(0, 0, 0)).Width();
    if (width > place.Room) {
      error = std::string("\"") + words.Text(place.Msgid) + "\" is " + std::to_string(width) +
              " pixels long, its place " + std::to_string(place.Room) + ": shorten it";
      return false;
    }
  }
  return true;
}

Image DrawScorePage(const FontFiles& fonts, const Catalogue& words, int k) {
  // On screen the page lies at (156, 4): the score rows start at x = 213, y = 94
  // and step 31; the totals are at y = 438, the result at y = 469.
  const int w = 420, h = 520, left = kScoreTabWidth;
  const float u = static_cast<float>(k);
  Image img(w * k, h * k);

  // The index tab: the only part that shows at the right edge of the table in play.
  const float tabTop = 40, tabBottom = 150;
  FillRoundedRect(img, u, tabTop * u, (left + 12) * u, tabBottom * u, 6 * u, Rgb(96, 18, 28));
  FillRoundedRect(img, 2 * u, (tabTop + 1) * u, (left + 12) * u, (tabBottom - 1) * u, 5 * u,
                  Rgb(150, 34, 44));
  for (int y = static_cast<int>(tabTop + 2) * k; y < static_cast<int>(tabBottom - 2) * k; ++y)
    for (int x = 4 * k; x < 5 * k; ++x)
      img.Blend(x, y, Rgb(205, 90, 95), 0.6f);  // a highlight along the tab's edge
  {
    Font tabFont(fonts.Serif, 13 * k);
    if (tabFont.Ok()) {
      Image word = RotateLeft(RenderText(tabFont, words.Text(kTabWord), Rgb(250, 236, 205)));
      DrawCentred(img, word, 10.5f * u, (tabTop + tabBottom) / 2 * u);
    }
  }

  // The paper, its edge slightly aged.
  Noise grain(4242);
  const ValueNoise blotch(77, 32);
  for (int y = 0; y < h * k; ++y)
    for (int x = left * k; x < w * k; ++x) {
      const float px = (static_cast<float>(x) + 0.5f) / u, py = (static_cast<float>(y) + 0.5f) / u;
      const float d = RoundedRectDistance(px, py, static_cast<float>(left), 0,
                                          static_cast<float>(w), static_cast<float>(h), 7);
      const float cover = CoverageFromDistance(d * u);
      if (cover <= 0) continue;
      const float edge = SmoothStep(-14, 0, d);
      const float shade =
          1 - 0.07f * edge + 0.012f * static_cast<float>(grain.Signed()) +
          0.015f * blotch.At(static_cast<float>(x) / u / 40, static_cast<float>(y) / u / 40);
      Rgba c = Scale(kPaper, shade);
      c.b -= 0.03f * edge;
      img.Blend(x, y, c, cover);
    }
  StrokeRoundedRect(img, static_cast<float>(left) * u, 0, static_cast<float>(w) * u,
                    static_cast<float>(h) * u, 7 * u, 1.2f * u, Rgb(168, 150, 118));

  // Printed rules under the deal rows and the result, and a red margin.
  const Rgba rule = Rgb(150, 176, 216, 0.85f);
  auto line = [&](float x0, float y0, float x1, float y1, Rgba c) {
    DrawLine(img, x0 * u, y0 * u, x1 * u, y1 * u, u, c);
  };
  for (int n = 1; n <= 9; ++n) {
    const float y = 90.0f + 31.0f * static_cast<float>(n) + 24.5f;
    line(static_cast<float>(left) + 8, y, static_cast<float>(w) - 10, y, rule);
  }
  line(static_cast<float>(left) + 8, 465 + 24.5f, static_cast<float>(w) - 10, 465 + 24.5f, rule);
  line(47.5f, 6, 47.5f, static_cast<float>(h) - 6, Rgb(214, 110, 112, 0.8f));

  // The title.
  Font title(fonts.Serif, 26 * k);
  if (title.Ok()) {
    Image t = RenderText(title, words.Text(kSheetTitle), Rgb(122, 36, 40));
    DrawInkCentredY(img, t, left * k + (w * k - left * k - t.Width()) / 2, 44 * u);
    line(static_cast<float>(left + 110), 66, static_cast<float>(w - 110), 66,
         Rgb(122, 36, 40, 0.6f));
  }
  return img;
}

Image DrawLineHorz(int k) {
  const float u = static_cast<float>(k);
  Image img(260 * k, 5 * k);
  // A hand-drawn ink rule: slightly wavy, thinner at its ends.
  float prevX = 3, prevY = 2.5f;
  // One short segment per output pixel, each starting where the last one ended, so the curve is as
  // smooth at every scale.
  for (int step = 4 * k; step <= 256 * k; ++step) {
    const float fx = static_cast<float>(step) / u;
    const float y = 2.5f + 0.45f * std::sin(fx / 31.0f) + 0.25f * std::sin(fx / 7.3f);
    // Climbs from about 0.06 at either end to 1 within 18 units, so the stroke widens from about
    // 1.35 to 2.2 units. With a wave of at most 0.7 the ink stays between 0.7 and 4.3 of the
    // 5-unit height.
    const float taper = std::min({1.0f, (fx - 3) / 18.0f, (257 - fx) / 18.0f});
    DrawLine(img, prevX * u, prevY * u, fx * u, y * u, (1.3f + 0.9f * taper) * u, kInk);
    prevX = fx, prevY = y;
  }
  return img;
}

Image DrawMouse(int k) {
  const float u = static_cast<float>(k);
  Image shape(32 * k, 32 * k);
  // The classic arrow with its tip at the hot spot (16, 16).
  const std::vector<Point> arrow = {{0, 0},        {0, 13.6f},   {3.2f, 10.6f}, {5.8f, 15.4f},
                                    {7.9f, 14.4f}, {5.4f, 9.7f}, {9.6f, 9.7f}};
  std::vector<Point> placed;
  // The offset is added before scaling, so the tip stays in the picture's middle at every scale:
  // pixel 32 of 64 for k = 2.
  for (const Point& p : arrow) placed.push_back({(p.x + 16) * u, (p.y + 16) * u});
  FillPolygon(shape, placed, Rgb(255, 255, 255));
  Image outlined = WithShadow(shape, 0, 0, 1.4f * u, Rgb(0, 0, 0), 0);
  return outlined;
}

Image DrawContractSign(const FontFiles& fonts, int suit, int k) {
  const int w = 270, h = 60;
  const float u = static_cast<float>(k);
  Image img(w * k, h * k);
  // An ivory plaque with a gilt edge.
  for (int y = 0; y < h * k; ++y)
    for (int x = 0; x < w * k; ++x) {
      const float d = RoundedRectDistance((static_cast<float>(x) + 0.5f) / u,
                                          (static_cast<float>(y) + 0.5f) / u, 0.5f, 0.5f, w - 0.5f,
                                          h - 0.5f, 13);
      const float t = static_cast<float>(y) / (h * u);
      img.Blend(x, y, Mix(Rgb(254, 250, 236), Rgb(228, 216, 186), t), CoverageFromDistance(d * u));
    }
  StrokeRoundedRect(img, 0.5f * u, 0.5f * u, (w - 0.5f) * u, (h - 0.5f) * u, 13 * u, 2.5f * u,
                    Rgb(120, 84, 30));
  StrokeRoundedRect(img, 5 * u, 5 * u, (w - 5.0f) * u, (h - 5.0f) * u, 9 * u, u, Rgb(196, 156, 72));

  const Rgba ink = IsRed(suit) ? Rgb(196, 22, 34) : Rgb(22, 22, 30);
  Font symbols(fonts.Symbols, 40 * k);
  if (symbols.Ok()) {
    Image s = RenderGlyph(symbols, kSuitSymbols[suit], ink);
    int y0 = 0, y1 = 0;
    InkRows(s, y0, y1);
    // DrawCentred works on the whole image, so the target is moved by the gap between image centre
    // and ink centre. For a 50-pixel glyph with ink in rows 10 to 29 at k = 1, it is 30 + 25 - 20
    // = 35; the image starts at row 10 and the ink centres on 30.
    DrawCentred(img, s, 40 * u,
                static_cast<float>(h * k) / 2 + static_cast<float>(s.Height()) / 2 -
                    static_cast<float>(y0 + y1 + 1) / 2);
  }
  DrawLine(img, 72 * u, 14 * u, 72 * u, (h - 14.0f) * u, u, Rgb(196, 156, 72));
  Font label(fonts.Serif, 30 * k);
  if (label.Ok()) {
    Image t = RenderText(label, kSuitNames[suit], Rgb(44, 32, 24));
    DrawInkCentredY(img, t, 72 * k + (w * k - 72 * k - t.Width()) / 2,
                    static_cast<float>(h * k) / 2);
  }
  return img;
}

// Takes the card size unscaled and multiplies by k itself. The inside stays clear, so it becomes
// the key colour on flattening. The light line covers the second unit of the four-unit blue ring,
// leaving one blue unit outside it and two inside.
Image DrawHighlightFrame(int w, int h, int k) {
  const float u = static_cast<float>(k);
  Image img(w * k, h * k);
  StrokeRoundedRect(img, 0, 0, static_cast<float>(w) * u, static_cast<float>(h) * u, 7 * u,
                    4.0f * u, Rgb(22, 96, 232));
  StrokeRoundedRect(img, u, u, (w - 1.0f) * u, (h - 1.0f) * u, 6 * u, u, Rgb(120, 186, 255));
  return img;
}

Image DrawBanner(const FontFiles& fonts, const Catalogue& words) {
  const int w = 480, h = 90;
  Image img = DrawBackground(w, h, 909);
  StrokeRoundedRect(img, 3, 3, w - 3.0f, h - 3.0f, 6, 1.5f, Rgb(214, 178, 92));
  Font title(fonts.Display, 50);
  if (title.Ok()) {
    Image t = RenderText(title, "Zandivar", Rgb(242, 208, 116));
    t = WithShadow(t, 2, 2, 1.5f, Rgb(8, 30, 14, 0.85f), 3);
    img.Draw(t, 22, 0);
  }
  Font sub(fonts.Serif, 14);
  if (sub.Ok()) {
    Image t = RenderText(sub, words.Text(kBannerLine), Rgb(236, 228, 204));
    img.Draw(WithShadow(t, 1, 1, 0.8f, Rgb(8, 30, 14, 0.8f), 1), 30, 62);
  }
  Font symbols(fonts.Symbols, 30);
  if (symbols.Ok()) {
    const int order[4] = {3, 1, 0, 2};  // spades, hearts, clubs, diamonds
    for (int i = 0; i < 4; ++i) {
      const int suit = order[i];
      Image s = RenderGlyph(symbols, kSuitSymbols[suit],
                            IsRed(suit) ? Rgb(226, 60, 60) : Rgb(246, 240, 222));
      s = WithShadow(s, 1, 2, 1.0f, Rgb(8, 30, 14, 0.8f), 2);
      DrawCentred(img, s, 318.0f + 38.0f * static_cast<float>(i), 46);
    }
  }
  return img;
}

// Positions and scale are in final pixels and suit a deck rendered at scale 1: a card of 102 x 153
// comes out about 61 x 92.
Image DrawPreview(const Deck& deck) {
  Image img(220, 160);
  // A small fan: the back under four court cards and an ace.
  const Image* cards[5] = {&deck.Back, &deck.Faces[3], &deck.Faces[50], &deck.Faces[44],
                           &deck.Faces[41]};
  // The pivot lies below the 160-pixel picture, as if the cards were held there. The middle card,
  // at 0 degrees, is centred on (110, 83), the first, at -26 degrees, near (56, 95).
  const float scale = 0.6f, pivotX = 110, pivotY = 205, radius = 122;
  for (int i = 0; i < 5; ++i) {
    const float deg = -26.0f + 13.0f * static_cast<float>(i);
    const float rad = deg * 3.14159265f / 180.0f;
    const float cx = pivotX + radius * std::sin(rad), cy = pivotY - radius * std::cos(rad);
    // A black silhouette at 30% of the card's alpha. It is drawn just before its own card and
    // after the earlier ones, so it falls on them.
    Image shadow(cards[i]->Width(), cards[i]->Height());
    for (int y = 0; y < shadow.Height(); ++y)
      for (int x = 0; x < shadow.Width(); ++x)
        shadow.At(x, y) = {0, 0, 0, cards[i]->At(x, y).a * 0.3f};
    DrawTransformed(img, shadow, cx + 2, cy + 3, scale, deg);
    DrawTransformed(img, *cards[i], cx, cy, scale, deg);
  }
  return img;
}

}  // namespace mkassets
