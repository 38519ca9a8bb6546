#pragma once

#include "state/game.h"

namespace zandivar {

// The pages over the table: F1 opens the panel of keys (any key closes it);
// the SCORES tab or Tab opens the scores so far (a click or Tab closes them).
// Returns true while one is shown: the frame ends there, drawn and presented,
// and nothing of the game steps or moves.
bool ShowAidPages(Game& g);

}  // namespace zandivar
