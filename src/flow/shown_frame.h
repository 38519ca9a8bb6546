#pragma once

#include "state/game.h"

namespace zandivar {

// What the window shows for the game's state as it stands, drawn without
// stepping it. Every picture the game presents is drawn from these, so the
// screen is always one whole composition of the state.

// The table: background, score page tab, status line, every card, the aids.
void DrawTableScene(Game& g);
// The whole frame: the scores page, or the table with the pause sign (while
// paused, with the aids on) and the panel of keys over it; the cursor last.
void DrawShownFrame(Game& g);
// Draws the shown frame (through the composer, when there is one) and
// presents it: the pages over the table and the paused table.
void PresentShownFrame(Game& g);
// While paused: the frame is presented once, when the screen does not show it
// yet (the pause sign to add, or a page closed during the pause).
void ShowPausedFrame(Game& g);

}  // namespace zandivar
