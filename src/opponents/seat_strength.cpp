/*
 * Stores each seat's strength in the game and makes its search thinker on first need.
 */
#include "opponents/seat_strength.h"

#include "opponents/expert/expert_thinker.h"

namespace zandivar {

void SetOpponentStrength(Game& g, SeatStrength strength) {
  for (int seat = 0; seat < 3; ++seat) SetSeatStrength(g, seat, strength);
}

void SetSeatStrength(Game& g, int seat, SeatStrength strength) {
  g.SeatStrengths[static_cast<size_t>(seat)] = strength;
  // A later Expert seat reuses this thinker; a change to Classic leaves it in place.
  if (strength == SeatStrength::Expert && !g.Thinker) g.Thinker = std::make_shared<ExpertThinker>();
}

}  // namespace zandivar
