#pragma once

#include "state/game.h"

namespace zandivar {

// Releases the loaded assets in the shutdown order, then ends the program
// through g.Sys->EndProgram("") (which throws ProgramExit).
[[noreturn]] void QuitGame(Game& g);

}  // namespace zandivar
