#pragma once

#include "kept/game_settings.h"
#include "state/game.h"

namespace zandivar {

// The resource archive beside the program.
inline constexpr const char* PakFileName = "res117.pak";

// The start button's settings, in its order: video memory, full screen, deck,
// rule variant, slow animation, sound, hints on the table, sharp table, the
// opponents' strength, ComputeLayout, screen size. A deck or rule variant that is not one of the
// dialog's, and slow animation off, leave the store's value as it was.
void ApplyStartChoices(Game& g, const GameSettings& settings);

}  // namespace zandivar
