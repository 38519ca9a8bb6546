#pragma once

#include "state/game.h"

namespace zandivar {

// Where the play aids take clicks on the table. Hit tests only read the store.

// The SCORES tab: the strip of the score page at the right border of the table.
inline constexpr int kScoresTabLeft = 780, kScoresTabTop = 45, kScoresTabBottom = 157;
bool ScoresTabAt(int x, int y);
// The human's won pile, where its top card lies (edges miss); false while empty.
bool HumanWonPileAt(const Game& g, int x, int y);

}  // namespace zandivar
