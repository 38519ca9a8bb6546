#pragma once

#include "state/game.h"

namespace zandivar {

// One pass of the main loop: input, keys and clicks, then (unless paused) one
// state step and one drawn frame.
void UpdateFrame(Game& g);
// Lets the window system run; waits while the display cannot be shown.
void WaitForDisplay(Game& g);

}  // namespace zandivar
