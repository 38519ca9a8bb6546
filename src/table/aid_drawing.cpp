/*
 * Draws the play aids on the back buffer: the pause sign, the last trick, the hint and keyboard
 * frames, the running scores and the panel of keys. Panels and frames are built on first use and
 * kept in the store, so later frames only place them. Each function draws over what is already
 * there, so the caller's order decides what lies on top.
 */
#include "table/aid_drawing.h"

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
constexpr Pixel kKeyFrameColour = Rgb565(255, 255, 255);

// A keyed picture of w x h: a border of `edge` pixels in `colour` around either
// a filled middle (fill) or a transparent one.
std::unique_ptr<Surface> MakeBox(int w, int h, int edge, Pixel colour, const Pixel* fill) {
  auto s = std::make_unique<Surface>(w, h);
  // The whole box takes the border colour first and the middle is painted over it. A 180 x 60 box
  // with edge 2 gets a middle from (2, 2) to (178, 58).
  s->Fill({0, 0, w, h}, colour);
  // Without a fill the middle takes the key colour and so becomes transparent; a border or fill in
  // that same colour would vanish too.
  s->Fill({edge, edge, w - edge, h - edge}, fill ? *fill : kKeyMagenta);
  s->SetColorKey(kKeyMagenta);
  return s;
}

// A keyed frame the size of a card.
std::unique_ptr<Surface> CardBox(const Game& g, Pixel colour) {
  // 102 x 153 stands in while the store has no card size. The callers keep the finished frame, so
  // a later change of card size does not reach it.
  return MakeBox(g.CardWidth > 0 ? g.CardWidth : 102, g.CardHeight > 0 ? g.CardHeight : 153, 3,
                 colour, nullptr);
}

void WriteLine(Game& g, int x, int y, const char* text) {
  if (!g.FontDeluxe) return;
  g.FontDeluxe->XPos = static_cast<float>(x);
  g.FontDeluxe->YPos = static_cast<float>(y);
  g.FontDeluxe->DrawText(g.Sys->BackBuffer(), text, -1);
}

}  // namespace

void DrawPauseSign(Game& g) {
  if (!g.PausePanel) {
    g.PausePanel = MakeBox(kPausePanelWidth, kPausePanelHeight, 2, kPanelEdge, &kPanelColour);
  }
  PlacePicture(g, g.PausePanel, kPausePanelX, kPausePanelY);
  if (!g.FontDeluxe) return;
  // Each character advances by the font width less 2, and the last keeps its full width. With a
  // width of 20, the six letters take 6 * 18 + 2 = 110, so the text starts at 310 + (180 - 110) /
  // 2 = 345.
  const int width =
      static_cast<int>(std::string(kPauseText).size()) * (g.FontDeluxe->width - 2) + 2;
  WriteLine(g, kPausePanelX + (kPausePanelWidth - width) / 2,
            kPausePanelY + (kPausePanelHeight - g.FontDeluxe->height) / 2, kPauseText);
}

void DrawLastTrick(Game& g) {
  CardLayer layer(g);
  // The cards reach the back buffer when the layer is destroyed at the end of the function.
  for (int i = 0; i < g.LastTrickCount; ++i) layer.Add(g.LastTrick[static_cast<size_t>(i)], true);
}

void DrawHintFrames(Game& g) {
  if (!g.HintShown) return;
  if (!g.HintFrameImage) g.HintFrameImage = CardBox(g, kHintColour);
  for (int i = 0; i < g.HandSize && i < static_cast<int>(g.HintMarks.size()); ++i) {
    const Card& c = g.HandHuman[static_cast<size_t>(i)];
    if (g.HintMarks[static_cast<size_t>(i)] && c.InUse)
      PlacePicture(g, g.HintFrameImage, RoundHalfEven(c.XPos), RoundHalfEven(c.YPos));
  }
}

void DrawKeyFrame(Game& g) {
  // Covers -1, which means no framed card, as well as an entry past the end of the hand.
  if (g.KeyFrame < 0 || g.KeyFrame >= static_cast<int>(g.HandHuman.size())) return;
  const Card& c = g.HandHuman[static_cast<size_t>(g.KeyFrame)];
  if (!c.InUse) return;
  if (!g.KeyFrameImage) g.KeyFrameImage = CardBox(g, kKeyFrameColour);
  // Raised a little above the card, so it reads apart from the selection frame.
  PlacePicture(g, g.KeyFrameImage, RoundHalfEven(c.XPos), RoundHalfEven(c.YPos) - kKeyFrameRise);
}

void DrawRunningScores(Game& g) {
  // Must come first, because its background covers the whole table and would hide the return text.
  DrawScoreSheet(g);
  WriteLine(g, kScoresReturnX, kScoresReturnY, kScoresReturnText);
  DrawClockAndMark(g);
}

void DrawKeysPanel(Game& g) {
  if (!g.KeysPanel)
    g.KeysPanel = MakeBox(kKeysPanelWidth, kKeysPanelHeight, 2, kPanelEdge, &kPanelColour);
  PlacePicture(g, g.KeysPanel, kKeysPanelX, kKeysPanelY);
  int y = kKeysPanelY + 16;
  // The first line starts at y 76 and the fourteenth at 76 + 13 * 29 = 453, inside the panel's
  // bottom at 500; a longer list needs a taller panel.
  for (const char* line : kKeysPanelLines) {
    WriteLine(g, kKeysPanelX + 20, y, line);
    y += kKeysLineStep;
  }
}

}  // namespace zandivar
