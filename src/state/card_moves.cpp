/*
 * Moves cards in straight lines: AimCard fixes direction and step length once, and each StepCard
 * adds one step. Nothing here clears Moving or stops at the target, so the caller must notice the
 * arrival.
 */
#include "state/card_moves.h"

#include <cmath>

namespace zandivar {

void AimCard(Card& card, float x, float y, int steps) {
  card.Moving = true;
  card.TargetX = x;
  card.TargetY = y;
  card.DirX = MotionDirection(card.TargetX - card.XPos);
  card.DirY = MotionDirection(card.TargetY - card.YPos);
  // Needs steps above zero. From 100 to 40 in 10 steps gives StepX 6 with DirX -1.
  card.StepX = std::fabs(card.TargetX - card.XPos) / static_cast<float>(steps);
  card.StepY = std::fabs(card.TargetY - card.YPos) / static_cast<float>(steps);
}

void StepCard(Card& card) {
  card.XPos = card.XPos + static_cast<float>(card.DirX) * card.StepX;
  card.YPos = card.YPos + static_cast<float>(card.DirY) * card.StepY;
}

// Size, resting place and motion of the slot stay as they were.
void PlaceCardCopy(Card& slot, const Card& card, bool faceUp) {
  slot.CardIndex = card.CardIndex;
  slot.XPos = card.XPos;
  slot.YPos = card.YPos;
  slot.InUse = true;
  slot.FaceUp = faceUp;
}

bool AnyCardMoving(const Game& g) {
  for (int i = 0; i < g.DiscardCount; ++i)
    if (g.DiscardPile[i].Moving) return true;
  for (int i = 0; i < g.TalonCount; ++i)
    if (g.Talon[i].Moving) return true;
  for (int i = 0; i < g.HandSize; ++i)
    if (g.HandHuman[i].Moving || g.HandOne[i].Moving || g.HandTwo[i].Moving) return true;
  // DeckLastIndex is itself a valid index, hence <= where the other loops use a count.
  for (int i = 0; i <= g.DeckLastIndex; ++i)
    if (g.Deck[i].Moving) return true;
  for (int i = 0; i < g.TrickCount; ++i)
    if (g.TrickCards[i].Moving) return true;
  return false;
}

}  // namespace zandivar
