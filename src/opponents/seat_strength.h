#pragma once

#include "state/game.h"

namespace zandivar {

// The start-up's choice of the opponents' strength: both computer seats and
// the hint play at it.
void SetOpponentStrength(Game& g, SeatStrength strength);
// One seat's strength (the simulator sets each seat; seat 0's is the hint's).
// An Expert seat gets the thread the searches run on.
void SetSeatStrength(Game& g, int seat, SeatStrength strength);

}  // namespace zandivar
