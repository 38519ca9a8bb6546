#pragma once

#include <cstdint>
#include <random>

namespace zandivar {

// The game's one random source: a fixed engine with our own mapping to [0, 1),
// so a seed replays the same match with any standard library.
class Random {
 public:
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in [0, 1): the top 53 bits of one draw.
  double Next() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

 private:
  std::mt19937_64 engine_{0};
};

}  // namespace zandivar
