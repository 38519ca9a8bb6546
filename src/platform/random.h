#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace zandivar {

// The game's one random source: a fixed engine with our own mapping to [0, 1),
// so a seed replays the same match with any standard library.
class Random {
 public:
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in [0, 1): the top 53 bits of one draw.
  double Next() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

  // The engine's whole state as text, so a saved match goes on with the very
  // draws it would have had.
  std::string State() const {
    std::ostringstream out;
    out << engine_;
    return out.str();
  }
  // False (and the state unchanged) when the text is not a state written by State.
  bool SetState(const std::string& text) {
    std::istringstream in(text);
    std::mt19937_64 engine;
    in >> engine;
    if (in.fail() || !(in >> std::ws).eof()) return false;
    engine_ = engine;
    return true;
  }

 private:
  std::mt19937_64 engine_{0};
};

}  // namespace zandivar
