#pragma once

#include "kept/game_settings.h"
#include "kept/kept_file.h"

namespace zandivar {

// settings.ini: the deck, the switches and the window place.
GameSettings ReadSettingsFile(KeptFile& file);
void WriteSettingsFile(KeptFile& file, const GameSettings& settings);

}  // namespace zandivar
