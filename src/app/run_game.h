#pragma once

#include <functional>

#include "app/scaled_unpacking.h"
#include "state/game.h"

namespace zandivar {

// Opens the platform, loads every asset, deals the first deal, deletes the
// unpacked resources and runs the main loop (app/main_loop.h). Never returns: the program ends
// inside QuitGame (Escape, the window closed) or on a platform failure, both
// through EndProgram. unpacking has begun (ScaledUnpacking::Begin): its members
// are written while the window opens. closeOptionsDialog takes the options
// dialog off the screen; setUpFirstDeal, when given, takes the place of
// SetUpDeal for the first deal (a resumed match).
[[noreturn]] void RunGame(Game& g, ScaledUnpacking& unpacking,
                          const std::function<void()>& closeOptionsDialog = {},
                          const std::function<void(Game&)>& setUpFirstDeal = {});

}  // namespace zandivar
