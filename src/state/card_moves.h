#pragma once

#include "state/card.h"
#include "state/game.h"

namespace zandivar {

// The card primitives every state and the drawing share: aiming a card,
// stepping it, copying it into a slot, and whether anything is in flight.

// -1, 0 or 1: the direction of a motion along one axis.
inline int MotionDirection(float delta) {
  return delta > 0 ? 1 : (delta < 0 ? -1 : 0);
}

// Aims the card at (x, y), to arrive in the given number of equal steps.
void AimCard(Card& card, float x, float y, int steps);
// One motion step of a moving card (no arrival test).
void StepCard(Card& card);
// Puts a copy of card (its identity and where it is) into slot, in use, face
// up or down.
void PlaceCardCopy(Card& slot, const Card& card, bool faceUp);
// True while any card of the table is in flight.
bool AnyCardMoving(const Game& g);

}  // namespace zandivar
