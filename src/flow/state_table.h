#pragma once

#include <array>
#include <span>
#include <string_view>

#include "state/card.h"
#include "state/game.h"

namespace zandivar {

// One row per state of the game: its text (the value of GameState), what one
// frame does in it, what a card's arrival does in it, and the states its
// routines may switch to. StepGameState and OnCardArrived dispatch through it;
// the sim library's invariant checker reads the transitions from it.
struct StateRow {
  const char* Name;
  void (*Step)(Game& g);                // once per frame; null: the state waits
  void (*Arrive)(Game& g, Card& card);  // a moving card arrived; null: nothing
  // While no card moves and this holds, the step changes nothing until input
  // or the clock moves the game on; null: the step always acts.
  bool (*Waits)(const Game& g);
  // The states that may follow (null pads the list). A state that interrupts
  // another (the pause, spreading the sorted hand) returns to the interrupted
  // one instead and says so with Resumes.
  std::array<const char*, 3> Next;
  bool Resumes = false;

  bool MayGoTo(std::string_view state) const;
};

std::span<const StateRow> StateTable();
// The row whose Name is state, or null for a text that is no state.
const StateRow* FindState(std::string_view state);

}  // namespace zandivar
