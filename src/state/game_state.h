#pragma once

#include "state/game.h"

namespace zandivar {

// Once per run, after the settings are in: names, pause before dealing, deck constants.
void InitGameState(Game& g);
// At every deal: the held-card, won-card and trick counts go to 0.
void ResetDealCounters(Game& g);
// Random seat for the first deal of the run, then one seat lower per deal (0 wraps to 2).
int ChooseFirstPlayer(Game& g);
// (ActivePlayer + k) reduced to 0..2.
int SeatAfter(const Game& g, int k);

}  // namespace zandivar
