#pragma once

#include "state/game.h"

namespace zandivar {

// Keeps the trick just decided (its cards where they were played, face up) so
// that it can be looked at again until the next trick is decided.
void KeepLastTrick(Game& g);

}  // namespace zandivar
