#pragma once

#include <functional>
#include <memory>

#include "app/startup_dialog.h"

namespace zandivar {

// The dialog's side of the socket to the game (dialog_wire.h): reads what to
// show, builds the dialog with makeDialog (null: no display), shows it and
// answers, then shows the game's error boxes until it is told to close. Takes
// the dialog off the screen before the last answer, then ends the process
// without tearing the toolkit down (status 1 when the game went away early).
[[noreturn]] void ServeDialog(int game,
                              const std::function<std::unique_ptr<StartupDialog>()>& makeDialog);

}  // namespace zandivar
