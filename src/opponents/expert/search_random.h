#pragma once

#include <cstdint>

namespace zandivar {

// SplitMix64's finaliser: spreads every bit of x over the result.
constexpr uint64_t MixBits(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// The expert seats' own random stream (SplitMix64), apart from the game's, so
// that the classic seats see the same draws whatever the expert ones do.
class SearchRandom {
 public:
  explicit SearchRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() { return MixBits(state_ += 0x9e3779b97f4a7c15ULL); }
  // Uniform in [0, 1): the top 53 bits of one draw.
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
  // A whole number 0..n-1.
  int Below(int n) { return static_cast<int>(Uniform() * n); }

 private:
  uint64_t state_;
};

}  // namespace zandivar
