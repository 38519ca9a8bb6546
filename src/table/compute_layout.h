#pragma once

#include "state/game.h"

namespace zandivar {

// Every layout value from ResolutionTag and SlowAnimation: the 1024 x 768 design
// scaled by 0.78125 and rounded half to even.
void ComputeLayout(Game& g);

}  // namespace zandivar
