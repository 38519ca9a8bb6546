#pragma once

#include "flow/human_moves.h"
#include "state/game.h"

namespace zandivar {

// What a mouse click at (x, y) asks for, by the state of the game.
//
// Left: in "ANNOUNCE CONTRACT" the menu entry hit; in "END OF MATCH" the next
// deal; otherwise the top card under the point, by where the cards are drawn,
// that may be played ("NORMAL PLAY") or selected ("SELECT DISCARD"); a card
// that may not be played lets the click through to the cards beneath. While
// paused no card is picked: a play accepted then could not start before the
// next frame forgets it, and the human's turn would be lost.
HumanMove LeftClickMove(const Game& g, int x, int y);
// Right, in "SELECT DISCARD": unselects the top card under the point by where
// the cards rest; off the cards it confirms the exchange.
HumanMove RightClickMove(const Game& g, int x, int y);

}  // namespace zandivar
