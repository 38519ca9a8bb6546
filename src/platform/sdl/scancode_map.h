#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>

namespace zandivar {

// The keyboard scan code (the numbering the game's input record uses:
// 1 Escape, 19 R, 25 P, ...) of an SDL scancode; 0 for keys without one.
// Both name physical key positions, so the mapping ignores the layout.
uint8_t ScanCodeFromSdl(SDL_Scancode scancode);

// The key code the game reads for a key as the keyboard layout labels it: a
// letter by the letter the layout gives the key (the key marked P pauses on
// any layout), every other key by its position. A letter position that
// carries a Latin non-letter on this layout reads as no key; on a layout of
// another script the letters keep their positions.
uint8_t KeyCodeFromSdl(SDL_Keycode key, SDL_Scancode scancode);

}  // namespace zandivar
