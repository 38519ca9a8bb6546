#pragma once

// The resource archive layout, shared by the reader and the archive builder.
// Quake II PAK: "PACK", directory offset, directory length (little-endian
// signed 32-bit), member data, then 64-byte directory entries (56-byte name,
// offset, size). Member bytes are stored as (plain + kPakKey) mod 256.

#include <cstdint>

namespace zandivar {

inline constexpr char kPakMagic[4] = {'P', 'A', 'C', 'K'};
inline constexpr int32_t kPakHeaderSize = 12;
inline constexpr int32_t kPakEntrySize = 64;
inline constexpr int32_t kPakNameSize = 56;
inline constexpr uint8_t kPakKey = 0x75;
inline constexpr const char* kPakFileName = "res117.pak";

inline uint8_t ScramblePakByte(uint8_t plain) {
  return static_cast<uint8_t>(plain + kPakKey);
}
inline uint8_t UnscramblePakByte(uint8_t stored) {
  return static_cast<uint8_t>(stored - kPakKey);
}

}  // namespace zandivar
