#pragma once

#include "app/startup_dialog.h"
#include "state/game.h"

namespace zandivar {

// The resource archive beside the program.
inline constexpr const char* PakFileName = "res117.pak";

// The start button's settings, in its order: video memory, full screen, deck,
// rule variant, slow animation, sound, hints on the table, sharp table, ComputeLayout, screen
// size. A setting whose control is not in the state named keeps its previous value.
void ApplyStartChoices(Game& g, const StartupChoices& choices);

}  // namespace zandivar
