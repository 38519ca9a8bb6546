#include "opponents/expert/exchange_search.h"

#include <algorithm>
#include <array>
#include <vector>

#include "opponents/expert/deal_sampler.h"

namespace zandivar {
namespace {

struct Drawn {
  std::array<CardSet, 3> Hands{};
  std::array<int, 13> Talon{};  // the cards no hand holds, in the order the seat would draw them
  int TalonCount = 0;
};

// The candidate discards: each as a set, the fewer cards first, without repeats.
std::vector<CardSet> Candidates(CardSet hand, int trump, bool nullo, int maxDiscards) {
  int order[13];
  const int n = GiveUpOrder(hand, trump, nullo, order);
  const int most = std::min(maxDiscards, n);
  std::vector<CardSet> out;
  auto add = [&](CardSet d) {
    if (CountCards(d) <= most && std::find(out.begin(), out.end(), d) == out.end())
      out.push_back(d);
  };
  CardSet first = 0;
  add(first);
  for (int k = 0; k < most; ++k) add(first |= Bit(order[k]));
  // Clearing a short suit leaves the seat free to trump it, or in nullo to
  // throw dangerous cards on it.
  for (int s = 0; s < 4; ++s) {
    const CardSet suit = hand & SuitCards(s);
    if (s == trump || suit == 0 || CountCards(suit) > 4) continue;
    CardSet d = suit;
    add(d);
    for (int k = 0, extra = 0; k < n && extra < 2; ++k) {
      if (d & Bit(order[k])) continue;
      add(d |= Bit(order[k]));
      ++extra;
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](CardSet a, CardSet b) { return CountCards(a) < CountCards(b); });
  return out;
}

}  // namespace

int GiveUpOrder(CardSet hand, int trump, bool nullo, int (&order)[13]) {
  std::array<float, 64> worth{};
  for (int s = 0; s < 4; ++s) {
    float v = s == trump ? 50000.0f : 100.0f;
    for (int r = 12; r >= 0; --r) {
      const int c = MakeCard(s, r);
      if (hand & Bit(c)) {
        worth[c] = v;
        v *= 0.8f;
      } else {
        v *= 0.4f;
      }
    }
  }
  int n = 0;
  for (CardSet left = hand; left && n < 13; left &= left - 1) order[n++] = LowestCard(left);
  std::stable_sort(order, order + n,
                   [&](int a, int b) { return nullo ? worth[a] > worth[b] : worth[a] < worth[b]; });
  return n;
}

CardSet ChooseDiscardsBySearch(const SeatView& view, int maxDiscards, const SearchBudget& budget,
                               uint64_t seed, DealSolver& solver) {
  if (maxDiscards <= 0) return 0;
  const DealSampler sampler(view);
  if (!sampler.Possible()) return 0;
  SearchRandom random(seed);
  std::vector<Drawn> samples(static_cast<size_t>(std::max(budget.MaxSamples, 1)));
  for (Drawn& d : samples) {
    const SampledDeal deal = sampler.Draw(random);
    d.Hands = deal.Hands;
    for (CardSet left = deal.Elsewhere; left && d.TalonCount < 13; left &= left - 1)
      d.Talon[d.TalonCount++] = LowestCard(left);
    for (int i = d.TalonCount - 1; i > 0; --i) std::swap(d.Talon[i], d.Talon[random.Below(i + 1)]);
  }

  // Every sample leaves the same number of cards out of the hands.
  const int room = std::min(maxDiscards, samples.front().TalonCount);
  const std::vector<CardSet> candidates = Candidates(view.Hand, view.Trump, view.Nullo, room);
  OpenDeal deal;
  deal.Trump = view.Trump;
  deal.Nullo = view.Nullo;
  deal.Leader = view.Leader;
  CardSet best = 0;
  long bestTotal = 0;
  for (size_t k = 0; k < candidates.size(); ++k) {
    const CardSet discards = candidates[k];
    const int drawn = CountCards(discards);
    long total = 0;
    for (const Drawn& d : samples) {
      deal.Hands = d.Hands;
      CardSet& mine = deal.Hands[view.Seat];
      mine &= ~discards;
      for (int i = 0; i < drawn; ++i) mine |= Bit(d.Talon[i]);
      const int tricks = solver.Solve(deal, budget.Depth)[view.Seat];
      total += view.Nullo ? -tricks : tricks;
    }
    // Strictly better only: on equal means the fewer discards, tried first, stay.
    if (k == 0 || total > bestTotal) {
      best = discards;
      bestTotal = total;
    }
  }
  return best;
}

}  // namespace zandivar
