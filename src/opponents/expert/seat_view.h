#pragma once

#include <array>
#include <cstdint>

#include "opponents/expert/card_set.h"

namespace zandivar {

// What one seat may know of a deal, in the expert engine's cards: its own
// hand, the cards it has seen go (finished tricks, its own discards), the trick
// on the table, how many cards each seat holds, the suits each seat has shown
// it is out of, and in deals 1 to 3 the turned trump card the dealer was dealt.
// Before trick play (the exchange, the naming of trumps) nothing has gone yet.
struct SeatView {
  int Seat = 0;
  int Trump = kNoTrumps;
  bool Nullo = false;
  CardSet Hand = 0;
  CardSet Gone = 0;
  int Leader = 0;  // the seat that leads, or led, the trick on the table
  std::array<int, 2> Table{};
  int TableCount = 0;
  std::array<int, 3> HandCounts{};
  std::array<uint8_t, 3> Voids{};  // bit s: the seat holds no card of suit s
  int Dealer = 0;
  int TurnedCard = -1;  // -1: no card was turned

  // The cards the seat has not seen: in the other hands or out of play unseen
  // (the talon, the others' discards).
  CardSet Unseen() const;
  CardSet TableCards() const;

  bool operator==(const SeatView&) const = default;
};

}  // namespace zandivar
