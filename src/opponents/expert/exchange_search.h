#pragma once

#include <cstdint>

#include "opponents/expert/deal_solver.h"
#include "opponents/expert/search_budget.h"
#include "opponents/expert/seat_view.h"

namespace zandivar {

// The seat's cards in the order it would give them up in the exchange: in
// nullo the most dangerous first, otherwise the weakest first and trumps last.
// A card's worth is 100 (50000 for a trump) lowered by a fifth for each higher
// card of its suit the seat holds and by three fifths for each one it lacks.
int GiveUpOrder(CardSet hand, int trump, bool nullo, int (&order)[13]);

// The cards the seat discards in the exchange (none: it keeps its hand), at
// most maxDiscards. The view is the seat's before trick play: its hand, the
// deal's trumps, the dealer and any turned card; view.Leader leads the first
// trick. Candidates are the first cards of GiveUpOrder and the ways to clear a
// short suit; each is valued over the same samples of the unseen cards, the
// seat drawing its replacements from among the cards no hand holds, and the
// best mean deal score is taken, the fewer discards on equal means.
CardSet ChooseDiscardsBySearch(const SeatView& view, int maxDiscards, const SearchBudget& budget,
                               uint64_t seed, DealSolver& solver);

}  // namespace zandivar
