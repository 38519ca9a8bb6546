#pragma once

#include "app/game_settings.h"
#include "app/glib/kept_file.h"

namespace zandivar {

// settings.ini: the deck, the switches and the window place.
GameSettings ReadSettingsFile(KeptFile& file);
void WriteSettingsFile(KeptFile& file, const GameSettings& settings);

}  // namespace zandivar
