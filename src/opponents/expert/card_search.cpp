/*
 * Chooses a card by adding up, over sampled deals, the tricks the solver gives the seat for each
 * legal card, counted negative in nullo. The sampler fills in the hidden hands, while trump,
 * leader and table come from the view. When no deal fits, the totals stay zero and the weakest
 * legal card is played.
 */
#include "opponents/expert/card_search.h"

#include <array>

#include "opponents/expert/deal_sampler.h"

namespace zandivar {

int ChooseCardBySearch(const SeatView& view, const SearchBudget& budget, uint64_t seed,
                       DealSolver& solver) {
  const int ledSuit = view.TableCount > 0 ? SuitOf(view.Table[0]) : -1;
  const CardSet legal = LegalCards(view.Hand, ledSuit);
  if (CountCards(legal) <= 1) return legal ? LowestCard(legal) : -1;

  const DealSampler sampler(view);
  // Sums rank like means, because SolveMoves values every legal card in each sample.
  std::array<int, 64> total{};
  if (sampler.Possible()) {
    SearchRandom random(seed);
    OpenDeal deal;
    deal.Trump = view.Trump;
    deal.Nullo = view.Nullo;
    deal.Leader = view.Leader;
    deal.Table = view.Table;
    deal.TableCount = view.TableCount;
    const int depth = CountCards(view.Hand) <= budget.ExactTricks ? kWholeDeal : budget.Depth;
    const uint64_t start = solver.Nodes();
    std::array<CardValue, 16> values{};
    for (int n = 0; n < budget.MaxSamples; ++n) {
      // The node limit is tested between samples and only after MinSamples, so a started sample is
      // finished.
      if (n >= budget.MinSamples && solver.Nodes() - start >= budget.Nodes) break;
      deal.Hands = sampler.Draw(random).Hands;
      const int count = solver.SolveMoves(deal, values, depth);
      for (int i = 0; i < count; ++i) {
        const int tricks = values[i].Tricks[view.Seat];
        total[values[i].Card] += view.Nullo ? -tricks : tricks;
      }
    }
  }
  // The best total; among equal ones the weakest card, then the lower suit.
  int best = -1;
  for (CardSet left = legal; left; left &= left - 1) {
    const int c = LowestCard(left);
    if (best < 0 || total[c] > total[best] ||
        (total[c] == total[best] && StrengthOf(c) < StrengthOf(best)))
      best = c;
  }
  return best;
}

}  // namespace zandivar
