#pragma once

#include "kept/game_settings.h"
#include "kept/kept_file.h"

namespace zandivar {

// settings.ini: the kept rows of SettingsTable in [settings], the window place
// in [window]. A bad value gives its default, and what was good is written
// back at once (the file as found kept as bad); keys the game does not know
// stay in the file whenever it is written.
GameSettings ReadSettingsFile(KeptFile& file);
void WriteSettingsFile(KeptFile& file, const GameSettings& settings);

}  // namespace zandivar
