#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/start_failure.h"
#include "app/startup_dialog.h"
#include "platform/platform.h"

namespace zandivar {

// Makes the platform once the options dialog is done with, so that no game
// window exists while the dialog is up.
using PlatformFactory = std::function<std::unique_ptr<Platform>()>;

// The entry routine: AppPath from programFolder, the options dialog, then on
// Start the settings, the unpacking and RunGame. Never returns: it ends with
// ProgramExit (status 0 for Exit, the close box and a normal quit; 1 after an
// error was shown).
[[noreturn]] void StartProgram(StartupDialog& dialog, const PlatformFactory& makePlatform,
                               const std::string& programFolder);

}  // namespace zandivar
