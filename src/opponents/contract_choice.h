#pragma once

#include <array>

#include "state/game.h"

namespace zandivar {

// True when one of the first `count` entries of `hand` holds the card of that
// rank strength (0 two .. 12 ace) and suit code.
bool HoldsCard(const Game& g, int strength, int suit, int count, const Hand& hand);

// The value of each contract for the given cards: entries 0..3 the hand valued
// with that suit as trumps, entry 4 (no trumps) and entry 5 stay 0.
std::array<float, 6> ContractValuations(const Game& g, int count, const Hand& hand);

// The contract a dealer names from its own cards: the suit of highest valuation
// not yet used by the seat, ties to the lower code. When every contract 0..4 is
// marked used, the best valuation is named regardless.
int ContractFor(const Game& g, int seat);
// A computer dealer names trumps: ContractFor, written to Contract and TrumpSuit.
// Returns the contract code.
int ChooseContract(Game& g, int seat);

}  // namespace zandivar
