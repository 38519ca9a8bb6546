#pragma once

#include "state/game.h"

namespace zandivar {

// The human is due to act in the current state and may do so now.
bool HumanMayAct(const Game& g);

// The play aids' keys and clicks, read after Escape, P and R: M switches the
// sound, H asks for a hint, L or the right button on the human's won pile
// shows the last trick. A hint is dropped once its turn is over.
void HandleAidKeys(Game& g);
// While paused: the pause sign, drawn over the last frame once per pause.
void ShowPauseSign(Game& g);
// Over the drawn table: the last trick while it is asked for, the hint's frames.
void DrawAidsOverTable(Game& g);

}  // namespace zandivar
