#pragma once

#include <SDL_scancode.h>

#include <cstdint>

namespace zandivar {

// The keyboard scan code (the DirectInput numbering the game's KeyState uses:
// 1 Escape, 19 R, 25 P, ...) of an SDL scancode; 0 for keys without one.
// Both name physical key positions, so the mapping ignores the layout.
uint8_t ScanCodeFromSdl(SDL_Scancode scancode);

}  // namespace zandivar
