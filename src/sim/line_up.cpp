/*
 * Turns a comma-separated list of strengths into three seats and back, and applies such a line-up
 * to a game.
 */
#include "sim/line_up.h"

#include "opponents/seat_strength.h"

namespace zandivar {
namespace {

// LineUpName picks by index, so the order must stay classic, then expert.
constexpr std::string_view kNames[2] = {"classic", "expert"};

}  // namespace

std::optional<LineUp> ParseLineUp(std::string_view text) {
  LineUp seats{};
  for (size_t seat = 0; seat < seats.size(); ++seat) {
    const size_t comma = text.find(',');
    const std::string_view name = text.substr(0, comma);
    if (name == kNames[0]) {
      seats[seat] = SeatStrength::Classic;
    } else if (name == kNames[1]) {
      seats[seat] = SeatStrength::Expert;
    } else {
      return std::nullopt;
    }
    const bool last = seat + 1 == seats.size();
    // A comma must follow the first two names and must not follow the third, so two names, four
    // names and a trailing comma are refused.
    if (last != (comma == std::string_view::npos)) return std::nullopt;
    if (!last) text.remove_prefix(comma + 1);
  }
  return seats;
}

std::string LineUpName(const LineUp& seats) {
  std::string name;
  for (SeatStrength s : seats) {
    if (!name.empty()) name += ',';
    name += kNames[s == SeatStrength::Expert ? 1 : 0];
  }
  return name;
}

void SeatLineUp(Game& g, const LineUp& seats, uint64_t seed) {
  for (int seat = 0; seat < 3; ++seat) SetSeatStrength(g, seat, seats[static_cast<size_t>(seat)]);
  g.ExpertSeed = seed;
}

PlayerHabits HintHabits() {
  // Habits not set here keep their defaults.
  PlayerHabits h;
  h.PlaysHints = true;
  h.TryIllegalCard = 0;
  h.PausePerFrame = 0;
  h.MissContractMenu = 0;
  return h;
}

}  // namespace zandivar
