/*
 * Sorts the human's hand in two visible movements. The cards glide onto entry 0, which itself
 * stays in place, their card numbers are reassigned while they lie stacked, and they glide back to
 * the places they came from. StateBeforeSort must hold the state to resume, as ArriveSpreadHand
 * returns to it.
 */
#include "flow/hand_sorting.h"

#include <cmath>
#include <vector>

#include "flow/card_motion.h"
#include "flow/game_states.h"
#include "platform/rounding.h"
#include "state/rules.h"
#include "state/state_names.h"

namespace zandivar {
namespace {

void AimHandCard(Game& g, Card& c, float x, float y) {
  c.FaceUp = true;
  AimCard(c, x, y, g.AnimSteps);
}

void StopHand(Game& g) {
  for (int i = 0; i < g.HandSize; ++i) g.HandHuman[i].Moving = false;
}

}  // namespace

void GatherHand(Game& g, float x, float y) {
  if (AnyCardMoving(g)) return;
  PlayCardSound(g);
  for (int i = 1; i < g.HandSize; ++i) {
    Card& c = g.HandHuman[i];
    if (!c.InUse) continue;
    // Remembers the card's present place, which SpreadHand aims for.
    c.HomeX = RoundHalfEven(c.XPos);
    c.HomeY = RoundHalfEven(c.YPos);
    AimHandCard(g, c, x, y);
  }
}

void SpreadHand(Game& g) {
  if (AnyCardMoving(g)) return;
  PlaySignSound(g);
  for (int i = 1; i < g.HandSize; ++i) {
    Card& c = g.HandHuman[i];
    if (!c.InUse) continue;
    AimHandCard(g, c, static_cast<float>(c.HomeX), static_cast<float>(c.HomeY));
  }
}

void MoveHandCards(Game& g) {
  for (int i = 1; i < g.HandSize; ++i) {
    Card& c = g.HandHuman[i];
    if (c.Moving) StepCard(c);
  }
  int n = 0;
  // The highest moving entry stands for all. With none moving n stays 0, and entry 0 is not moved
  // here, so no arrival is reported.
  for (int i = g.HandSize - 1; i >= 1; --i) {
    if (g.HandHuman[i].Moving) {
      n = i;
      break;
    }
  }
  if (g.HandHuman[n].Moving) OnCardArrived(g, g.HandHuman[n]);
}

// Suits run from 0 to 3, each from strength 12 down: suit 1 strength 3, suit 0 strength 5 and suit
// 0 strength 9 become 0/9, 0/5, 1/3. Only CardIndex changes hands; free entries stay free.
void SortHand(Game& g) {
  std::vector<int> held;
  for (int i = 0; i < g.HandSize; ++i)
    if (g.HandHuman[i].InUse) held.push_back(g.HandHuman[i].CardIndex);
  std::vector<int> sorted;
  for (int s = 0; s <= 3; ++s)
    for (int r = 12; r >= 0; --r)
      for (int c : held)
        if (g.CardSuit[c] == s && CardStrength(g, c) == r) sorted.push_back(c);
  size_t k = 0;
  for (int i = 0; i < g.HandSize && k < sorted.size(); ++i)
    if (g.HandHuman[i].InUse) g.HandHuman[i].CardIndex = sorted[k++];
}

void StepGatherHand(Game& g) {
  if (AnyCardMoving(g)) {
    MoveHandCards(g);
    return;
  }
  GatherHand(g, g.HandHuman[0].XPos, g.HandHuman[0].YPos);
}

void StepSpreadHand(Game& g) {
  if (AnyCardMoving(g)) {
    MoveHandCards(g);
    return;
  }
  SpreadHand(g);
}

void ArriveGatherHand(Game& g) {
  // Only the probe's Moving was cleared; the rest must stop too, or SpreadHand would refuse to
  // start.
  StopHand(g);
  SortHand(g);
  g.GameState = kStateSpreadHand;
}

void ArriveSpreadHand(Game& g) {
  StopHand(g);
  g.GameState = g.StateBeforeSort;
}

}  // namespace zandivar
