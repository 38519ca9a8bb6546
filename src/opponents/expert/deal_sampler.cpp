#include "opponents/expert/deal_sampler.h"

#include <algorithm>

namespace zandivar {
namespace {

// n! / (a! b! (n - a - b)!): the ways to split n cards into piles of a, b and the rest.
double Splits(int n, int a, int b) {
  double ways = 1;
  for (int k = 1; k <= n; ++k) ways *= k;
  for (int k = 1; k <= a; ++k) ways /= k;
  for (int k = 1; k <= b; ++k) ways /= k;
  for (int k = 1; k <= n - a - b; ++k) ways /= k;
  return ways;
}

// Calls f(xa, xb, weight) for each way of giving xa of the suit's n cards to
// place 0 and xb to place 1 that the suit's allowed places and the places' room
// permit, with the number of deals of the later suits it leaves.
template <typename Ways, typename F>
void ForEachSplit(int n, uint8_t allowed, int a, int b, const Ways& later, F f) {
  const int maxA = (allowed & 1) ? std::min(a, n) : 0;
  for (int xa = 0; xa <= maxA; ++xa) {
    const int maxB = (allowed & 2) ? std::min(b, n - xa) : 0;
    for (int xb = 0; xb <= maxB; ++xb) {
      if (n - xa - xb > 0 && !(allowed & 4)) continue;
      const double w = later[a - xa][b - xb];
      if (w > 0) f(xa, xb, Splits(n, xa, xb) * w);
    }
  }
}

}  // namespace

DealSampler::DealSampler(const SeatView& view) {
  seats_ = {NextSeat(view.Seat), NextSeat(NextSeat(view.Seat))};
  CardSet unseen = view.Unseen();
  fixed_.Hands[view.Seat] = view.Hand;
  caps_[0] = std::clamp(view.HandCounts[seats_[0]], 0, 13);
  caps_[1] = std::clamp(view.HandCounts[seats_[1]], 0, 13);
  const int turned = view.TurnedCard;
  if (turned >= 0 && view.Dealer != view.Seat && (unseen & Bit(turned)) &&
      !((view.Voids[view.Dealer] >> SuitOf(turned)) & 1)) {
    int& cap = caps_[view.Dealer == seats_[0] ? 0 : 1];
    if (cap > 0) {
      fixed_.Hands[view.Dealer] |= Bit(turned);
      --cap;
      unseen &= ~Bit(turned);
    }
  }
  caps_[2] = CountCards(unseen) - caps_[0] - caps_[1];
  if (caps_[2] < 0) return;  // more cards held than unseen: no deal fits
  for (int s = 0; s < 4; ++s) {
    free_[s] = unseen & SuitCards(s);
    const int voidA = (view.Voids[seats_[0]] >> s) & 1, voidB = (view.Voids[seats_[1]] >> s) & 1;
    allowed_[s] = static_cast<uint8_t>((voidA ? 0 : 1) | (voidB ? 0 : 2) | 4);
  }
  ways_[4][0][0] = 1;
  int later = 0;  // unseen cards of the later suits
  for (int s = 3; s >= 0; --s) {
    const int n = CountCards(free_[s]);
    for (int a = 0; a <= caps_[0]; ++a) {
      for (int b = 0; b <= caps_[1]; ++b) {
        if (later + n - a - b < 0) continue;  // more room than cards left
        double ways = 0;
        ForEachSplit(n, allowed_[s], a, b, ways_[s + 1], [&](int, int, double w) { ways += w; });
        ways_[s][a][b] = ways;
      }
    }
    later += n;
  }
}

SampledDeal DealSampler::Draw(SearchRandom& random) const {
  SampledDeal deal = fixed_;
  int a = caps_[0], b = caps_[1];
  for (int s = 0; s < 4; ++s) {
    const int n = CountCards(free_[s]);
    const double pick = random.Uniform() * ways_[s][a][b];
    double sum = 0;
    int takeA = -1, takeB = -1;
    ForEachSplit(n, allowed_[s], a, b, ways_[s + 1], [&](int xa, int xb, double w) {
      // The last split with any weight takes what rounding leaves over.
      if (takeA < 0 || sum <= pick) takeA = xa, takeB = xb;
      sum += w;
    });
    std::array<int, 13> cards{};
    int k = 0;
    for (CardSet left = free_[s]; left; left &= left - 1) cards[k++] = LowestCard(left);
    for (int i = n - 1; i > 0; --i) std::swap(cards[i], cards[random.Below(i + 1)]);
    for (int i = 0; i < n; ++i) {
      CardSet& place = i < takeA           ? deal.Hands[seats_[0]]
                       : i < takeA + takeB ? deal.Hands[seats_[1]]
                                           : deal.Elsewhere;
      place |= Bit(cards[i]);
    }
    a -= takeA;
    b -= takeB;
  }
  return deal;
}

}  // namespace zandivar
