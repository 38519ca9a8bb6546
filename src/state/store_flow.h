#pragma once

#include <cstdint>

namespace zandivar {

// Values of the frame update and the state machine: pauses, waiting for the
// human, the contract menu, the deal set-up's own counters.
struct FlowStore {
  // The frame update and key handling.
  bool EscapeDown = false;

  // Timed pauses ("PAUSED").
  int64_t PauseStart = 0;
  int64_t PauseLength = 0;
};

}  // namespace zandivar
