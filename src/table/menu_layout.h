#pragma once

#include "state/game.h"

namespace zandivar {

// Stacks the shown contract buttons upward from HumanHandY - 60 at x = 325, in
// contract order: where the menu is drawn and where it takes clicks. Called
// when the menu's entries are shown.
void PlaceMenuButtons(Game& g);

}  // namespace zandivar
