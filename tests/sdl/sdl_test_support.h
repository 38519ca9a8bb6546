#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"

namespace zandivar::sdltest {

// SDL's drivers that need no display and no sound card. SDL reads these when a
// subsystem starts, so every test sets them before it opens anything.
inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Captured {
  std::string Text;
  std::string Caption;
};

// Options for tests: the dummy display is accepted and message boxes are
// collected instead of shown.
inline SdlPlatformOptions TestOptions(std::vector<Captured>* messages) {
  SdlPlatformOptions o;
  o.AllowInvisibleDisplay = true;
  o.MessageSink = [messages](const std::string& text, const std::string& caption) {
    messages->push_back({text, caption});
  };
  return o;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A 22,050 Hz 16-bit stereo PCM WAV of the given length (a quiet tone).
inline std::string WavBytes(double seconds) {
  const uint32_t frames = static_cast<uint32_t>(22050 * seconds);
  const uint32_t dataSize = frames * 4;
  std::string b;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
  };
  b += "RIFF";
  u32(36 + dataSize);
  b += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(2);
  u32(22050);
  u32(22050 * 4);
  u16(4);
  u16(16);
  b += "data";
  u32(dataSize);
  for (uint32_t i = 0; i < frames; ++i) {
    const auto s = static_cast<uint16_t>((i / 50) % 2 ? 300 : -300);
    u16(s);
    u16(s);
  }
  return b;
}

}  // namespace zandivar::sdltest
