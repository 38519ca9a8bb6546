#pragma once

#include "kept/saved_match.h"
#include "state/game.h"

namespace zandivar {

// Puts the saved match into the store and sets up its deal exactly as the
// uninterrupted match would have. The save must be free of faults.
void ResumeMatch(Game& g, const SavedMatch& save);

}  // namespace zandivar
