#pragma once

#include "state/game.h"

namespace zandivar {

// The frame's drawing starts: with a composer, the blits are recorded.
void BeginFrame(Game& g);
// The frame's drawing is done: composes what changed (with a composer) and
// presents it; a frame that shows nothing new is not presented.
void PresentFrame(Game& g);

}  // namespace zandivar
