#pragma once

#include "flow/human_moves.h"
#include "state/game.h"

namespace zandivar {

// The next HandHuman entry the keyboard's frame moves to from `from` (-1: none
// framed) in direction +1 (Right) or -1 (Left), over the cards that may be
// played (in play) or selected and unselected (in the exchange), in hand order;
// past either end the frame leaves the hand (-1).
int NextFramedEntry(const Game& g, int from, int direction);

// A key that plays was pressed: the frame's, Enter, Space, Backspace, or a
// suit's letter in the contract menu (the pages' and aids' keys are not).
// Once one is, the status line tells the keys as well as the clicks.
bool PlayingKeyPressed(const Game& g);

// What this frame's keys ask for, with the frame where it is: Enter or Space
// play or select the framed card, Backspace unselects it, Enter with nothing
// framed confirms the exchange; C, D, H, S name trumps in the contract menu;
// any key goes on past the score page. Reads the store only.
HumanMove KeyboardMove(const Game& g);

// The keys of play: Left and Right move the frame; returns the keys' move when
// it may be made (None otherwise), for the frame update to make as a click's.
HumanMove HandleKeyboardPlay(Game& g);

}  // namespace zandivar
