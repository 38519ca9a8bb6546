#pragma once

#include <cstdint>

#include "opponents/expert/deal_solver.h"
#include "opponents/expert/search_budget.h"
#include "opponents/expert/seat_view.h"

namespace zandivar {

// One decision of an expert seat, with everything it depends on: what the
// seat knows and the seed of its random stream. Its answer is a function of
// the job alone.
struct SearchJob {
  enum class Kind : uint8_t { Card, Discards, Trumps };
  Kind What = Kind::Card;
  SeatView View;
  int MaxDiscards = 0;  // Discards: the most the talon allows
  uint64_t Seed = 0;

  bool operator==(const SearchJob&) const = default;
};

// The fixed budgets of the three decisions; card play's depends on nullo.
SearchBudget CardBudget(bool nullo);
SearchBudget DiscardBudget();
SearchBudget TrumpBudget();

// The job's seed: the match's expert seed mixed with everything the job knows,
// so that each decision has a stream of its own and the same decision the same.
uint64_t JobSeed(uint64_t matchSeed, const SearchJob& job);

// Card: the engine card to play. Discards: the set of cards to discard.
// Trumps: the suit to name. The solver's table is cleared first.
uint64_t RunSearch(const SearchJob& job, DealSolver& solver);

}  // namespace zandivar
