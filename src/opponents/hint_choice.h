#pragma once

#include <vector>

#include "state/game.h"

namespace zandivar {

// What the computer seats' own choices would do in the human's place, from what
// the human may know: its own hand, the cards seen on the table and in the won
// piles, its own discards and the voids the others have shown. Both read only,
// with ActivePlayer 0, and answer with entries of HandHuman.

// The card to play now; -1 for an empty hand.
int HintCard(const Game& g);
// The cards to discard in the exchange, in the order chosen; none: keep the hand.
std::vector<int> HintDiscards(const Game& g);

}  // namespace zandivar
