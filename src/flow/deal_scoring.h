#pragma once

#include "state/game.h"

namespace zandivar {

// Tricks taken and deal scores: tricks - quota, the other way round in nullo deals.
void ScoreDeal(Game& g);
// Once per deal: scores, the score sheet (restarting after nine rows), the
// totals, and after the twelfth deal the match result; then its sound.
void RecordDealScores(Game& g);

}  // namespace zandivar
