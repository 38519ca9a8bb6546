#include "table/aid_drawing.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "platform/colour.h"
#include "platform/rounding.h"
#include "table/card_layer.h"
#include "table/draw_picture.h"
#include "table/draw_table.h"

namespace zandivar {
namespace {

constexpr Pixel kPanelColour = Rgb565(6, 28, 12);
constexpr Pixel kPanelEdge = Rgb565(250, 232, 170);
constexpr Pixel kHintColour = Rgb565(255, 200, 40);
constexpr Pixel kKeyFrameColour = Rgb565(16, 16, 16);

// Whether a picture made on first use must be made (again): it is made at the
// back buffer's scale.
bool Unmade(Game& g, const std::unique_ptr<Surface>& picture) {
  return !picture || picture->Scale() != g.Sys->BackBuffer().Scale();
}

// A keyed picture of w x h units: a border of `edge` in `colour` around either
// a filled middle (fill) or a transparent one.
std::unique_ptr<Surface> MakeBox(Game& g, int w, int h, int edge, Pixel colour, const Pixel* fill) {
  auto s = std::make_unique<Surface>(w, h, g.Sys->BackBuffer().Scale());
  s->Fill({0, 0, w, h}, colour);
  s->Fill({edge, edge, w - edge, h - edge}, fill ? *fill : kKeyMagenta);
  s->SetColorKey(kKeyMagenta);
  return s;
}

// A plain picture of one colour the size of a card: frames are cut from it.
std::unique_ptr<Surface> Solid(Game& g, Pixel colour) {
  const int w = g.CardWidth > 0 ? g.CardWidth : 102, h = g.CardHeight > 0 ? g.CardHeight : 153;
  auto s = std::make_unique<Surface>(w, h, g.Sys->BackBuffer().Scale());
  s->Fill({0, 0, w, h}, colour);
  return s;
}

// A frame `edge` units wide just inside r, its sides cut from a solid picture.
void DrawFrame(Game& g, const Surface& solid, const Rect& r, int edge) {
  Surface& screen = g.Sys->BackBuffer();
  const int w = r.Width(), h = r.Height();
  ClippedBlit(solid, screen, {0, 0, w, edge}, r.Left, r.Top, 0);
  ClippedBlit(solid, screen, {0, 0, w, edge}, r.Left, r.Bottom - edge, 0);
  ClippedBlit(solid, screen, {0, 0, edge, h - 2 * edge}, r.Left, r.Top + edge, 0);
  ClippedBlit(solid, screen, {0, 0, edge, h - 2 * edge}, r.Right - edge, r.Top + edge, 0);
}

Rect Inset(const Rect& r, int by) {
  return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by};
}

void WriteLine(Game& g, int x, int y, const std::string& text) {
  if (!g.FontDeluxe) return;
  g.FontDeluxe->XPos = static_cast<float>(x);
  g.FontDeluxe->YPos = static_cast<float>(y);
  g.FontDeluxe->DrawText(g.Sys->BackBuffer(), text, -1);
}

}  // namespace

void DrawPauseSign(Game& g) {
  if (Unmade(g, g.PausePanel)) {
    g.PausePanel = MakeBox(g, kPausePanelWidth, kPausePanelHeight, 2, kPanelEdge, &kPanelColour);
  }
  PlacePicture(g, g.PausePanel, kPausePanelX, kPausePanelY);
  if (!g.FontDeluxe) return;
  WriteLine(g, kPausePanelX + (kPausePanelWidth - PauseTextRect(g).Width()) / 2,
            kPausePanelY + (kPausePanelHeight - g.FontDeluxe->height) / 2, Tr(kPauseText));
}

Rect PauseTextRect(const Game& g) {
  if (!g.FontDeluxe) return {};
  const std::string text = Tr(kPauseText);
  const Rect at = g.FontDeluxe->TextRect(0, 0, text);
  const int x = kPausePanelX + (kPausePanelWidth - at.Width()) / 2;
  const int y = kPausePanelY + (kPausePanelHeight - at.Height()) / 2;
  return g.FontDeluxe->TextRect(x, y, text);
}

Rect LastTrickLabelRect(const Game& g) {
  if (!g.FontDeluxe || g.LastTrickCount <= 0) return {};
  int left = 800, right = 0, top = 600;
  for (int i = 0; i < g.LastTrickCount; ++i) {
    const Card& c = g.LastTrick[static_cast<size_t>(i)];
    const int x = RoundHalfEven(c.XPos);
    left = std::min(left, x), right = std::max(right, x + c.Width);
    top = std::min(top, RoundHalfEven(c.YPos));
  }
  const std::string text = Tr(kLastTrickText);
  const int width = g.FontDeluxe->TextRect(0, 0, text).Width();
  return g.FontDeluxe->TextRect((left + right - width) / 2, top - g.FontDeluxe->height - 2, text);
}

void DrawLastTrick(Game& g) {
  {
    CardLayer layer(g);
    for (int i = 0; i < g.LastTrickCount; ++i) layer.Add(g.LastTrick[static_cast<size_t>(i)], true);
  }
  // Named above the cards, so it is not taken for the trick on the table.
  const Rect label = LastTrickLabelRect(g);
  WriteLine(g, label.Left, label.Top, Tr(kLastTrickText));
}

Rect VisibleStrip(const Game& g, int entry) {
  const Card& c = g.HandHuman[static_cast<size_t>(entry)];
  const int x = RoundHalfEven(c.XPos), y = RoundHalfEven(c.YPos);
  int right = x + c.Width;
  // Later cards of the hand lie over it: the strip ends where the first of
  // them begins.
  for (int j = entry + 1; j < g.HandSize; ++j) {
    const Card& over = g.HandHuman[static_cast<size_t>(j)];
    const int ox = RoundHalfEven(over.XPos), oy = RoundHalfEven(over.YPos);
    if (over.InUse && ox > x && ox < right && oy < y + c.Height && oy + over.Height > y) right = ox;
  }
  return {x, y, right, y + c.Height};
}

void DrawHintFrames(Game& g) {
  if (!g.HintShown) return;
  if (Unmade(g, g.HintFrameImage)) g.HintFrameImage = Solid(g, kHintColour);
  for (int i = 0; i < g.HandSize && i < static_cast<int>(g.HintMarks.size()); ++i) {
    const Card& c = g.HandHuman[static_cast<size_t>(i)];
    if (!g.HintMarks[static_cast<size_t>(i)] || !c.InUse) continue;
    // Inside the keyboard's frame when both mark the same card.
    const int inset = i == g.KeyFrame ? kAidFrameEdge : 0;
    DrawFrame(g, *g.HintFrameImage, Inset(VisibleStrip(g, i), inset), kAidFrameEdge);
  }
}

void DrawKeyFrame(Game& g) {
  if (g.KeyFrame < 0 || g.KeyFrame >= g.HandSize) return;
  if (!g.HandHuman[static_cast<size_t>(g.KeyFrame)].InUse) return;
  if (Unmade(g, g.KeyFrameImage)) g.KeyFrameImage = Solid(g, kKeyFrameColour);
  DrawFrame(g, *g.KeyFrameImage, VisibleStrip(g, g.KeyFrame), kAidFrameEdge);
}

void DrawRunningScores(Game& g) {
  DrawScoreSheet(g);
  WriteLine(g, kScoresReturnX, kScoresReturnY, Tr(kScoresReturnText));
  DrawClockAndMark(g);
}

void DrawKeysPanel(Game& g) {
  if (Unmade(g, g.KeysPanel))
    g.KeysPanel = MakeBox(g, kKeysPanelWidth, kKeysPanelHeight, 2, kPanelEdge, &kPanelColour);
  PlacePicture(g, g.KeysPanel, kKeysPanelX, kKeysPanelY);
  for (size_t i = 0; i < std::size(kKeysPanelLines); ++i) {
    const Rect at = KeysPanelLineRect(g, i);
    WriteLine(g, at.Left, at.Top, Tr(kKeysPanelLines[i]));
  }
}

Rect KeysPanelLineRect(const Game& g, size_t line) {
  if (!g.FontDeluxe) return {};
  const int y = kKeysPanelY + 16 + static_cast<int>(line) * kKeysLineStep;
  return g.FontDeluxe->TextRect(kKeysPanelX + 20, y, Tr(kKeysPanelLines[line]));
}

}  // namespace zandivar
