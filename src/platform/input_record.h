#pragma once

#include <array>
#include <cstdint>

namespace zandivar {

// The keyboard and the mouse as one poll read them: what the frame update
// works from for the whole frame.
struct InputRecord {
  // Keys held now, or pressed and released again since the last poll, by
  // scan code.
  std::array<uint8_t, 256> Keys{};
  // How often each key went down since the last poll (its own repeats not
  // counted): two quick presses within one frame count twice.
  std::array<uint8_t, 256> Presses{};
  // Buttons held now, or clicked since the last poll: 0 left, 1 right.
  std::array<uint8_t, 4> Buttons{};
  // The pointer in logical pixels, clamped to the mouse limits.
  int32_t MouseX = 0, MouseY = 0;

  bool KeyDown(uint8_t code) const { return Keys[code] != 0; }
  bool Button(int button) const { return Buttons.at(static_cast<size_t>(button)) != 0; }
  bool operator==(const InputRecord&) const = default;
};

}  // namespace zandivar
