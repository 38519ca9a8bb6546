#pragma once

#include "state/game.h"

namespace zandivar {

// The status line for the store as it stands (see StatusText): the deal and its
// trumps, what the human may do now or whose turn it is, the tricks against the
// quotas; the hint's note while a hint is shown, a notice (M's "Sound off")
// while it lasts. What is told with a click names the key too once the last
// input was a key. Reads only.
StatusText StatusLineText(const Game& g);

}  // namespace zandivar
