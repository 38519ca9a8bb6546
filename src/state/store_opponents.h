#pragma once

namespace zandivar {

// Values the computer seats keep between their decisions.
struct OpponentStore {};

}  // namespace zandivar
