#pragma once

#include <string>
#include <vector>

#include "kept/game_settings.h"

namespace zandivar {

// Settings given for one run (on the command line); each one given wins over
// what the dialog returned or would open with.
struct StartOverrides {
  GameSettings Values;             // the given settings' values
  std::vector<std::string> Given;  // the names (SettingsTable) of the settings given
  // Start at once with these settings over the remembered ones, without the dialog.
  bool Play = false;
};

// The settings with every given one in its place.
GameSettings WithOverrides(GameSettings settings, const StartOverrides& overrides);

}  // namespace zandivar
