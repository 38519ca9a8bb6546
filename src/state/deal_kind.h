#pragma once

#include <algorithm>

namespace zandivar {

// Suit codes are 0 clubs, 1 hearts, 2 diamonds, 3 spades. kNoTrumps is the
// TrumpSuit of a deal without a trump suit and the contract code of a
// no-trumps deal; kContractNullo is the contract of a deal played to take few
// tricks (it has no trump suit either).
inline constexpr int kNoTrumps = 4;
inline constexpr int kContractNullo = 5;

constexpr bool IsSuit(int code) {
  return code >= 0 && code < kNoTrumps;
}

// The kinds of deal, in the order of the match: deals 1-3 take trumps from the
// turned card, in 4-6 the dealer names them, 7-9 have no trumps, 10-12 are nullo.
enum class DealKind { TurnedTrumps, NamedTrumps, NoTrumps, Nullo };
inline constexpr int kDealKinds = 4;

// A number outside 1..12 counts as the nearest deal of the match.
constexpr DealKind KindOfDeal(int dealNumber) {
  return static_cast<DealKind>(std::clamp((dealNumber - 1) / 3, 0, kDealKinds - 1));
}

// The tricks a seat must take in a deal of this kind, by its place in the
// turn order (0 the first player, 1 the seat after it, 2 the dealer): 4, 3
// and 6, or 4, 6 and 3 in nullo deals; they always add up to 13. A seat
// scores one point for each trick above its quota and loses one for each
// below, the other way round in nullo deals.
constexpr int DealQuota(DealKind kind, int placeAfterFirst) {
  if (placeAfterFirst == 0) return 4;
  return (placeAfterFirst == 1) == (kind == DealKind::Nullo) ? 6 : 3;
}

}  // namespace zandivar
