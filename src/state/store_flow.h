#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/input_record.h"

namespace zandivar {

class FlowObserver;

// Values of the frame update and the state machine: pauses, waiting for the
// human, the contract menu, the deal set-up's own counters.
struct FlowStore {
  // The frame update and key handling.
  InputRecord Input;           // the keys and the mouse as this frame polled them
  bool GamePaused = false;     // P: nothing steps, moves or is drawn anew
  bool PauseKeyLatch = false;  // P seen down, not yet seen up again
  bool SortKeyLatch = false;   // R started a sort and has not been seen up since
  int DiscardClickResult = 0;  // last result of a right click in the exchange

  // Timed pauses ("PAUSED").
  std::string StateBeforeDelay;
  int64_t DelayStart = 0;   // platform tick when the pause began
  int64_t DelayLength = 0;  // milliseconds
  bool DelayDone = false;   // a pause has just ended; cleared by the next action

  // Waiting for the human and the two-frame steps.
  bool StepPhase = false;
  bool WaitingForHuman = false;
  bool HumanActed = false;
  bool HumanInputLocked = false;
  bool ContractMenuOpen = false;
  std::string StateBeforeSort;
  int OpponentPlayIndex = 0;

  // The deal set-up and the dealing.
  std::array<int, 54> DrawnCards{};
  int DealTurn = 0;
  int DealTarget = 0;
  int CardsToSeat = 0;
  bool TalonInDeck = false;

  // Told of the deal's events (tools and tests); null in the game.
  FlowObserver* Observer = nullptr;

  bool operator==(const FlowStore&) const = default;
};

}  // namespace zandivar
