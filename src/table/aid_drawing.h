#pragma once

#include "state/game.h"

namespace zandivar {

// "PAUSED" on a dark panel in the middle of the table, over the last frame.
void DrawPauseSign(Game& g);
// The last completed trick, face up where it was played, over the table.
void DrawLastTrick(Game& g);
// A gold frame around each of the human's cards the hint points at.
void DrawHintFrames(Game& g);

inline constexpr const char* kPauseText = "PAUSED";
// The pause sign's panel on the table.
inline constexpr int kPausePanelX = 310, kPausePanelY = 270, kPausePanelWidth = 180,
                     kPausePanelHeight = 60;

}  // namespace zandivar
