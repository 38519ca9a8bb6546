#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/game.h"

namespace zandivar {

// A match left before its end, as of the start of the deal in progress: what
// the match has kept so far and what that deal was dealt from.
struct SavedMatch {
  int Deal = 1;         // the deal to play, 1..12
  int FirstPlayer = 0;  // that deal's first player
  std::array<int, 3> Totals{};
  std::vector<std::array<int, 3>> Rows;  // the score sheet, at most nine rows
  std::string OpponentA, OpponentB;
  SeatStrength Strength = SeatStrength::Classic;  // the opponents'
  std::array<bool, 6> HumanContractUsed{};        // the suits the human has named
  // The deal's shuffled deck (Deck 0..51). Empty when the match was left between
  // two deals: the next deal is then shuffled from the random state.
  std::optional<std::array<int, 52>> Deck;
  std::string RandomState;  // the random source's state (Random::State)

  bool operator==(const SavedMatch&) const = default;
};

// Score sheet rows after n deals: one a deal, and after the ninth the sheet
// starts again below a row of totals.
int ScoreRowsAfter(int deals);

// The match as SetUpDeal has just left it.
SavedMatch SaveAtDealStart(const Game& g);
// The match after a deal that was not the last has been scored.
SavedMatch SaveBetweenDeals(const Game& g);

// What is wrong with a save (its fields alone and with each other); empty when
// the match can be resumed.
std::string SavedMatchFault(const SavedMatch& save);

}  // namespace zandivar
