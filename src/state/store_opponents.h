#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace zandivar {

class ExpertThinker;

// How a seat chooses: by fixed rules (Classic) or by search (Expert).
enum class SeatStrength : uint8_t { Classic, Expert };

// The strength of each seat and what the expert seats need: the seed of their
// own random streams and the thread their searches run on (made when a seat
// first plays Expert). Seat 0's strength is the one the hint plays by.
struct OpponentStore {
  std::array<SeatStrength, 3> SeatStrengths{};
  uint64_t ExpertSeed = 0;
  std::shared_ptr<ExpertThinker> Thinker;
};

}  // namespace zandivar
