#pragma once

#include <cstdint>

#include "opponents/expert/deal_solver.h"
#include "opponents/expert/search_budget.h"
#include "opponents/expert/seat_view.h"

namespace zandivar {

// The card the seat plays, from what it knows: over deals of the unseen cards
// drawn consistently with the view, each solved with open hands, the legal card
// with the best mean deal score; among equal means the weakest card. A seat
// with one legal card plays it without searching.
int ChooseCardBySearch(const SeatView& view, const SearchBudget& budget, uint64_t seed,
                       DealSolver& solver);

}  // namespace zandivar
