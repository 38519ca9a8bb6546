#pragma once

#include <vector>

#include "state/game.h"

namespace zandivar {

// What the choices at seat 0's strength (the opponents' strength in the game)
// would do in the human's place, from what the human may know: its own hand,
// the cards seen on the table and in the won piles, its own discards, the
// turned trump card and the voids the others have shown. All read only, with
// ActivePlayer 0; the card and the discards are entries of HandHuman.

// The card to play now; -1 for an empty hand.
int HintCard(const Game& g);
// The cards to discard in the exchange, in the order chosen; none: keep the hand.
std::vector<int> HintDiscards(const Game& g);
// The contract to name as dealer in deals 4 to 6.
int HintContract(const Game& g);

}  // namespace zandivar
