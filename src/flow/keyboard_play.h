#pragma once

#include "flow/human_moves.h"
#include "state/game.h"

namespace zandivar {

// The next HandHuman entry the keyboard's frame moves to from `from` (-1: none
// framed) in direction +1 (Right) or -1 (Left), over the cards that may be
// played (in play) or selected and unselected (in the exchange), in hand order;
// past either end the frame leaves the hand (-1).
int NextFramedEntry(const Game& g, int from, int direction);

// What this frame's keys ask for, with the frame where it is: Enter or Space
// play or select the framed card, Backspace unselects it, Enter with nothing
// framed confirms the exchange; C, D, H, S name trumps in the contract menu;
// any key goes on past the score page. Reads the store only.
HumanMove KeyboardMove(const Game& g);

// The keys of play, after the frame update has forgotten an earlier play:
// Left and Right move the frame, then the keys' move is made as a click's is.
void HandleKeyboardPlay(Game& g);

}  // namespace zandivar
