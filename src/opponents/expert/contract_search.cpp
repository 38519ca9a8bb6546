#include "opponents/expert/contract_search.h"

#include "opponents/expert/deal_sampler.h"

namespace zandivar {

int ChooseTrumpsBySearch(const SeatView& view, const SearchBudget& budget, uint64_t seed,
                         DealSolver& solver) {
  const DealSampler sampler(view);
  if (!sampler.Possible()) return 0;
  int best = 0;
  long bestTotal = 0;
  for (int trump = 0; trump < 4; ++trump) {
    // The same samples for every suit, so that the suits differ by their cards alone.
    SearchRandom random(seed);
    OpenDeal deal;
    deal.Trump = trump;
    deal.Leader = view.Leader;
    long total = 0;
    for (int n = 0; n < budget.MaxSamples; ++n) {
      deal.Hands = sampler.Draw(random).Hands;
      total += solver.Solve(deal, budget.Depth)[view.Seat];
    }
    if (trump == 0 || total > bestTotal) {
      best = trump;
      bestTotal = total;
    }
  }
  return best;
}

}  // namespace zandivar
