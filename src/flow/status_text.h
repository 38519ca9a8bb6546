#pragma once

#include "state/game.h"

namespace zandivar {

// The status line for the store as it stands (see StatusText): the deal and its
// trumps, what the human may do now or whose turn it is, the tricks against the
// quotas; the hint's note while a hint is shown. Reads only.
StatusText StatusLineText(const Game& g);

}  // namespace zandivar
