#pragma once

#include "state/game.h"

namespace zandivar {

// The next HandHuman entry the keyboard's frame moves to from `from` (-1: none
// framed) in direction +1 (Right) or -1 (Left), over the cards that may be
// played (in play) or selected and unselected (in the exchange), in hand order;
// past either end the frame leaves the hand (-1).
int NextFramedEntry(const Game& g, int from, int direction);

// The keys of play, after the frame update has forgotten an earlier play:
// Left and Right move the frame, Enter or Space play or select the framed
// card, Backspace unselects it, Enter with nothing framed confirms the
// exchange; C, D, H, S name trumps in the contract menu; any key goes on past
// the score page. Each makes the same move as the matching click.
void HandleKeyboardPlay(Game& g);

}  // namespace zandivar
