#pragma once

#include <cstdint>

#include "opponents/expert/deal_solver.h"
#include "opponents/expert/search_budget.h"
#include "opponents/expert/seat_view.h"

namespace zandivar {

// The trump suit (0..3) the dealer names from its own thirteen cards: each suit
// valued over the same samples of the other hands, the best mean deal score
// taken, the lower suit code on equal means. view.Leader leads the first trick.
int ChooseTrumpsBySearch(const SeatView& view, const SearchBudget& budget, uint64_t seed,
                         DealSolver& solver);

}  // namespace zandivar
