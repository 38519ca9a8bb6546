#include "table/card_layer.h"

#include <algorithm>

#include "platform/rounding.h"
#include "table/draw_picture.h"

namespace zandivar {

void CardLayer::Add(const Card& card, bool faceUp, bool framed) {
  const auto& picture = faceUp ? PictureAt(g_.CardFaces, card.CardIndex) : g_.CardBack;
  if (!picture) return;
  // A full queue is drawn early and the order holds; its last card is drawn whole, as its
  // successor is not yet known.
  if (count_ == items_.size()) Draw();
  items_[count_++] =
      Placed{picture.get(), RoundHalfEven(card.XPos), RoundHalfEven(card.YPos), framed};
}

void CardLayer::Draw() {
  for (size_t i = 0; i < count_; ++i) {
    const Placed& item = items_[i];
    DrawUncovered(item, i + 1 < count_ ? &items_[i + 1] : nullptr);
    // Drawn before the next card, which may therefore cover part of the frame.
    if (item.Framed) PlacePicture(g_, g_.HighlightFrame, item.X, item.Y);
  }
  count_ = 0;
}

void CardLayer::DrawUncovered(const Placed& item, const Placed* over) {
  const Surface& picture = *item.Picture;
  const int32_t w = picture.LogicalWidth(), h = picture.LogicalHeight();
  Surface& target = g_.Sys->BackBuffer();
  // The part of this picture under the next card's core, in its own units.
  Rect hidden{};
  const int32_t k = (over && SkipCovered) ? over->Picture->CoreInset() : -1;
  if (k >= 0) {
    hidden = Rect{std::max(0, over->X - item.X + k), std::max(0, over->Y - item.Y + k),
                  std::min(w, over->X - item.X + over->Picture->LogicalWidth() - k),
                  std::min(h, over->Y - item.Y + over->Picture->LogicalHeight() - k)};
  }
  if (hidden.Left >= hidden.Right || hidden.Top >= hidden.Bottom) {
    ClippedBlit(picture, target, Rect{0, 0, w, h}, item.X, item.Y, -1);
    return;
  }
  // What shows: the bands above, below, left and right of the hidden part,
  // each the whole picture clipped to it, so that at any scale each band's
  // pixels are those of the whole picture.
  const Rect bands[4] = {{0, 0, w, hidden.Top},
                         {0, hidden.Bottom, w, h},
                         {0, hidden.Top, hidden.Left, hidden.Bottom},
                         {hidden.Right, hidden.Top, w, hidden.Bottom}};
  const Rect clip = target.ClipRect;
  for (const Rect& b : bands) {
    if (b.Left >= b.Right || b.Top >= b.Bottom) continue;
    target.ClipRect = {std::max(clip.Left, item.X + b.Left), std::max(clip.Top, item.Y + b.Top),
                       std::min(clip.Right, item.X + b.Right),
                       std::min(clip.Bottom, item.Y + b.Bottom)};
    ClippedBlit(picture, target, Rect{0, 0, w, h}, item.X, item.Y, -1);
  }
  target.ClipRect = clip;
}

}  // namespace zandivar
