#pragma once

#include "app/startup_dialog.h"
#include "kept/game_settings.h"
#include "state/game.h"

namespace zandivar {

// The resource archive beside the program.
inline constexpr const char* PakFileName = "res117.pak";

// The start button's settings, in its order: video memory, full screen, deck,
// rule variant, slow animation, sound, hints on the table, sharp table, ComputeLayout, screen
// size. A setting whose control is not in the state named keeps its previous value.
void ApplyStartChoices(Game& g, const StartupChoices& choices);

// The dialog's controls for these settings, and the settings a start with those
// controls keeps (the window place is not the dialog's: it stays as it was).
StartupChoices ChoicesFromSettings(const GameSettings& settings);
GameSettings SettingsFromChoices(const StartupChoices& choices, const GameSettings& before);

}  // namespace zandivar
