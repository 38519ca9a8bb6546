#pragma once

namespace zandivar {

// Values the computer seats keep between their decisions.
struct OpponentStore {
  bool operator==(const OpponentStore&) const = default;
};

}  // namespace zandivar
