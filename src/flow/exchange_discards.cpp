/*
 * Carries a seat's discards from its hand to the discard pile. The seat's DiscardTotal and
 * DiscardSlots say which hand entries go; ConfirmHumanDiscards fills them for the human from the
 * selected cards. StartDiscardMotion aims the cards, MoveDiscards steps them, and on arrival
 * StopDiscards and then TransferDiscards run. The last two work on ActivePlayer, which must still
 * be the discarding seat.
 */
#include "flow/exchange_discards.h"

#include <cmath>
#include <vector>

#include "flow/card_motion.h"
#include "flow/game_states.h"
#include "opponents/seat_choices.h"
#include "platform/rounding.h"
#include "state/flow_observer.h"

namespace zandivar {

int CountSelected(const Game& g) {
  int n = 0;
  for (int i = 0; i < g.HandSize; ++i)
    if (g.HandHuman[i].Selected) ++n;
  return n;
}

// Each discard is replaced by a draw, so the selection may not outgrow the talon: with DeckPos 49
// three cards are left, and a fourth selection is refused.
bool MaySelectDiscard(const Game& g) {
  const int selected = CountSelected(g);
  if (selected >= 13) return false;
  return selected < 52 - g.DeckPos;
}

void ConfirmHumanDiscards(Game& g) {
  if (!g.DiscardConfirmed) return;
  PlayerRecord& p = g.Players[0];
  p.DiscardTotal = 0;
  for (int i = 0; i < g.HandSize; ++i) {
    if (g.HandHuman[i].Selected) p.DiscardSlots[p.DiscardTotal++] = i;
  }
  for (int k = 0; k < p.DiscardTotal; ++k) g.HandHuman[p.DiscardSlots[k]].Selected = false;
  // The human knows its own discards (the hint counts them as seen).
  for (int k = 0; k < p.DiscardTotal; ++k)
    p.OwnDiscards[k] = g.HandHuman[p.DiscardSlots[k]].CardIndex;
  p.OwnDiscardCount = p.DiscardTotal;
  ThinkAheadOfExchange(g);
  g.HumanActed = true;
  g.HumanInputLocked = true;
  StartDiscardMotion(g, g.ActivePlayer);
}

void StartDiscardMotion(Game& g, int seat) {
  if (AnyCardMoving(g)) return;
  PlayCardSound(g);
  const PlayerRecord& p = g.Players[seat];
  Hand& hand = g.HandOf(seat);
  const int steps = 2 * g.AnimSteps;  // discards glide at half speed
  for (int k = 0; k < p.DiscardTotal; ++k) {
    Card& c = hand[p.DiscardSlots[k]];
    c.FaceUp = false;
    // Drawn in two statements so that the order of the random numbers is fixed; the order of
    // evaluation within the AimCard call would not be.
    const double r1 = Rnd(g);
    const double r2 = Rnd(g);
    const Card& place = g.DiscardPile[k];
    AimCard(c, static_cast<float>(WholePart(g.DiscardScatterX * r1) + place.HomeX),
            static_cast<float>(WholePart(g.DiscardScatterY * r2) + place.HomeY), steps);
  }
}

// Needs at least one discard, since slot 0 serves as the probe. Its arrival can change GameState
// before this returns, so callers must check the state again.
void MoveDiscards(Game& g, int seat) {
  const PlayerRecord& p = g.Players[seat];
  Hand& hand = g.HandOf(seat);
  for (int k = 0; k < p.DiscardTotal; ++k) {
    Card& c = hand[p.DiscardSlots[k]];
    if (c.Moving) StepCard(c);
  }
  // All discards start together with the same number of steps.
  OnCardArrived(g, hand[p.DiscardSlots[0]]);
}

void StopDiscards(Game& g) {
  const PlayerRecord& p = g.Players[g.ActivePlayer];
  Hand& hand = g.HandOf(g.ActivePlayer);
  for (int k = 0; k < p.DiscardTotal; ++k) hand[p.DiscardSlots[k]].Moving = false;
}

void TransferDiscards(Game& g) {
  const int seat = g.ActivePlayer;
  const PlayerRecord& p = g.Players[seat];
  Hand& hand = g.HandOf(seat);
  std::vector<int> cards;
  for (int k = 0; k < p.DiscardTotal; ++k) {
    Card& c = hand[p.DiscardSlots[k]];
    cards.push_back(c.CardIndex);
    // The pile is only ever shown face down: the card's identity is not kept.
    Card& pile = g.DiscardPile[g.DiscardCount];
    pile.XPos = c.XPos;
    pile.YPos = c.YPos;
    pile.FaceUp = c.FaceUp;
    pile.InUse = c.InUse;
    g.DiscardCount = g.DiscardCount + 1;
    // Comes last because it clears InUse and sends the record home, and the pile needs both values
    // from before.
    RemoveFromHand(g, c);
  }
  if (g.Observer) g.Observer->DiscardsMade(g, seat, cards);
}

}  // namespace zandivar
