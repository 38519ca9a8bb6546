#pragma once

#include "state/card.h"
#include "state/game.h"

namespace zandivar {

// What the human asks the game to do, whatever the input was. Input is turned
// into a move by reading the store only (mouse_moves.h for clicks); applying
// the move is ApplyHumanMove's alone.
enum class MoveKind {
  None,
  PlayCard,         // Index: the hand entry played ("NORMAL PLAY")
  SelectDiscard,    // Index: the hand entry selected ("SELECT DISCARD")
  UnselectDiscard,  // Index: the hand entry unselected ("SELECT DISCARD")
  ConfirmExchange,  // discard the selection, or keep the hand with none selected
  NameContract,     // Index: the contract menu entry ("ANNOUNCE CONTRACT")
  NextDeal,         // go on past the score page ("END OF MATCH")
};

struct HumanMove {
  MoveKind Kind = MoveKind::None;
  int Index = -1;
};

// Whether the move may be made now: the state, the human's turn and input
// lock, the follow-suit rule, the number of cards the talon still allows, the
// open contract menu.
bool MoveAllowed(const Game& g, const HumanMove& move);
// Makes an allowed move; None does nothing.
void ApplyHumanMove(Game& g, const HumanMove& move);

// The follow-suit rule for the human's card.
bool MayPlayCard(const Game& g, const Card& card);
bool HumanHoldsSuit(const Game& g, int suit);
bool AnySelected(const Game& g);

}  // namespace zandivar
