#pragma once

#include <cstdint>

namespace zandivar {

// Pixels are RGB565, the 16-bit display format.
using Pixel = uint16_t;

inline constexpr Pixel kRedMask = 0xF800;
inline constexpr Pixel kGreenMask = 0x07E0;
inline constexpr Pixel kBlueMask = 0x001F;
inline constexpr Pixel kKeyBlack = 0x0000;
inline constexpr Pixel kKeyMagenta = kRedMask | kBlueMask;

// Reduces 8-bit channels to RGB565 by keeping the top bits.
constexpr Pixel Rgb565(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<Pixel>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

}  // namespace zandivar
