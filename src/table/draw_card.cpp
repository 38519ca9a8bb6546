/*
 * Places single pictures and cards on the back buffer, rounding card positions to whole units.
 * Empty entries and pictures that are not loaded draw nothing.
 */
#include "platform/rounding.h"
#include "table/draw_picture.h"
#include "table/draw_table.h"

namespace zandivar {

void PlacePicture(Game& g, const std::unique_ptr<Surface>& picture, int x, int y, int keyFlag) {
  if (!picture) return;
  ClippedBlit(*picture, g.Sys->BackBuffer(), EmptyRect, x, y, keyFlag);
}

void PlaceCardPicture(Game& g, const Card& card, bool faceUp) {
  // A CardIndex outside the face list yields a null picture, which PlacePicture skips.
  const auto& picture = faceUp ? PictureAt(g.CardFaces, card.CardIndex) : g.CardBack;
  PlacePicture(g, picture, RoundHalfEven(card.XPos), RoundHalfEven(card.YPos));
}

void DrawCard(Game& g, const Card& card) {
  if (!card.InUse) return;
  PlaceCardPicture(g, card, card.FaceUp);
}

}  // namespace zandivar
