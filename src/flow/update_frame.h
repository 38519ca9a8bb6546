#pragma once

#include "state/game.h"

namespace zandivar {

// One pass of the main loop: input, keys and clicks, then (unless paused) one
// state step and one drawn frame.
void UpdateFrame(Game& g);
// Lets the window system run; waits while the display cannot be shown.
void WaitForDisplay(Game& g);
// The next frame changes nothing until input or the clock moves the game on:
// paused, a page shown over the table, or no card moving in a state whose step
// waits (the human's turn, a timed pause, the score page).
bool GameWaits(const Game& g);

}  // namespace zandivar
