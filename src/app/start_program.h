#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/start_failure.h"
#include "app/start_overrides.h"
#include "app/startup_dialog.h"
#include "kept/game_files.h"
#include "platform/platform.h"

namespace zandivar {

// Makes the platform once the options dialog is done with, so that no game
// window exists while the dialog is up.
using PlatformFactory = std::function<std::unique_ptr<Platform>()>;

// The entry routine: AppPath from programFolder, the options dialog, then on
// Start the settings, the unpacking and RunGame. Never returns: it ends with
// ProgramExit (status 0 for Exit, the close box and a normal quit; 1 after an
// error was shown). files keeps the settings, the statistics and a match left
// unfinished from one run to the next (none kept when null). The overrides
// apply over the dialog's choices for this run; with Play set the dialog is not
// shown at all.
[[noreturn]] void StartProgram(StartupDialog& dialog, const PlatformFactory& makePlatform,
                               const std::string& programFolder, GameFiles* files = nullptr,
                               const StartOverrides& overrides = {});

}  // namespace zandivar
