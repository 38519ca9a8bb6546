#pragma once

#include <functional>

#include "app/scaled_unpacking.h"
#include "state/game.h"

namespace zandivar {

// Seeds the random numbers, sets up the store (InitGameState), closes the
// options dialog (closeOptionsDialog), opens the platform, waits for the
// unpacking (begun by ScaledUnpacking::Begin: its members are written while the
// window opens), loads every asset, deals the first deal (setUpFirstDeal
// instead, when given: a resumed match), shows the first frame, deletes the
// unpacked resources and runs the main loop (app/main_loop.h), the render
// scale following the output. Never returns: the program ends inside QuitGame
// (Escape, the window closed) or on a platform failure, both through EndProgram.
[[noreturn]] void RunGame(Game& g, ScaledUnpacking& unpacking,
                          const std::function<void()>& closeOptionsDialog = {},
                          const std::function<void(Game&)>& setUpFirstDeal = {});

}  // namespace zandivar
