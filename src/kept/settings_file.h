#pragma once

#include "kept/game_settings.h"
#include "kept/kept_file.h"

namespace zandivar {

// settings.ini: the kept rows of SettingsTable in [settings], the window place in [window].
GameSettings ReadSettingsFile(KeptFile& file);
void WriteSettingsFile(KeptFile& file, const GameSettings& settings);

}  // namespace zandivar
