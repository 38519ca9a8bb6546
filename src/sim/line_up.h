#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sim/scripted_player.h"
#include "state/game.h"

namespace zandivar {

// The strength of seats 0 (the scripted human), 1 and 2.
using LineUp = std::array<SeatStrength, 3>;

// "classic,expert,expert" and back; nullopt for any other text.
std::optional<LineUp> ParseLineUp(std::string_view text);
std::string LineUpName(const LineUp& seats);

// The seats' strengths on the game, with the seed of the expert seats' streams.
void SeatLineUp(Game& g, const LineUp& seats, uint64_t seed);

// A scripted human that plays the hints at its seat's strength and skips the
// extras that only cost time (illegal tries, pauses, a miss beside the menu).
PlayerHabits HintHabits();

}  // namespace zandivar
