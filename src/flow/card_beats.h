#pragma once

#include "state/game.h"

namespace zandivar {

// Card a (played later) beats card b (CardIndex values) under TrumpSuit:
// a trump beats every non-trump and every lower trump; otherwise only a
// stronger card of b's suit beats it. False while the table is empty.
bool CardBeats(const Game& g, int a, int b);

}  // namespace zandivar
