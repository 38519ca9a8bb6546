#include "table/aid_drawing.h"

#include <memory>
#include <string>

#include "platform/colour.h"
#include "platform/rounding.h"
#include "table/card_layer.h"
#include "table/draw_picture.h"

namespace zandivar {
namespace {

constexpr Pixel kPanelColour = Rgb565(6, 28, 12);
constexpr Pixel kPanelEdge = Rgb565(250, 232, 170);
constexpr Pixel kHintColour = Rgb565(255, 200, 40);

// A keyed picture of w x h: a border of `edge` pixels in `colour` around either
// a filled middle (fill) or a transparent one.
std::unique_ptr<Surface> MakeBox(int w, int h, int edge, Pixel colour, const Pixel* fill) {
  auto s = std::make_unique<Surface>(w, h);
  s->Fill({0, 0, w, h}, colour);
  s->Fill({edge, edge, w - edge, h - edge}, fill ? *fill : kKeyMagenta);
  s->SetColorKey(kKeyMagenta);
  return s;
}

}  // namespace

void DrawPauseSign(Game& g) {
  if (!g.PausePanel) {
    g.PausePanel = MakeBox(kPausePanelWidth, kPausePanelHeight, 2, kPanelEdge, &kPanelColour);
  }
  PlacePicture(g, g.PausePanel, kPausePanelX, kPausePanelY);
  if (!g.FontDeluxe) return;
  const int width =
      static_cast<int>(std::string(kPauseText).size()) * (g.FontDeluxe->width - 2) + 2;
  g.FontDeluxe->XPos = static_cast<float>(kPausePanelX + (kPausePanelWidth - width) / 2);
  g.FontDeluxe->YPos =
      static_cast<float>(kPausePanelY + (kPausePanelHeight - g.FontDeluxe->height) / 2);
  g.FontDeluxe->DrawText(g.Sys->BackBuffer(), kPauseText, -1);
}

void DrawLastTrick(Game& g) {
  CardLayer layer(g);
  for (int i = 0; i < g.LastTrickCount; ++i) layer.Add(g.LastTrick[static_cast<size_t>(i)], true);
}

void DrawHintFrames(Game& g) {
  if (!g.HintShown) return;
  if (!g.HintFrameImage)
    g.HintFrameImage = MakeBox(g.CardWidth > 0 ? g.CardWidth : 102,
                               g.CardHeight > 0 ? g.CardHeight : 153, 3, kHintColour, nullptr);
  for (int i = 0; i < g.HandSize && i < static_cast<int>(g.HintMarks.size()); ++i) {
    const Card& c = g.HandHuman[static_cast<size_t>(i)];
    if (g.HintMarks[static_cast<size_t>(i)] && c.InUse)
      PlacePicture(g, g.HintFrameImage, RoundHalfEven(c.XPos), RoundHalfEven(c.YPos));
  }
}

}  // namespace zandivar
