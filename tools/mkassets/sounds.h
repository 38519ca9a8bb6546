#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mkassets {

inline constexpr int kSampleRate = 22050;

// The game's ten sounds as WAV files (22,050 Hz, 16-bit, stereo), by file name.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SynthesiseSounds();

}  // namespace mkassets
