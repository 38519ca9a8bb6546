#pragma once

#include "state/card.h"
#include "state/game.h"

namespace zandivar {

// Left click at (x, y) on the human's hand, by where the cards are drawn now,
// top card first: plays a legal card in "NORMAL PLAY", selects a card in
// "SELECT DISCARD". Returns the hand index, -1 when nothing was picked.
int LeftClickPick(Game& g, int x, int y);
// Right click at (x, y), by where the cards rest: in "SELECT DISCARD" unselects
// the card hit and returns its index; off the cards confirms the selection, or
// with nothing selected passes the exchange, and returns -1.
int RightClickPick(Game& g, int x, int y);
bool AnySelected(const Game& g);
// The follow-suit rule for the human's card.
bool MayPlayCard(const Game& g, const Card& card);
bool HumanHoldsSuit(const Game& g, int suit);

}  // namespace zandivar
