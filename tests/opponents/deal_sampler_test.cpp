#include "opponents/expert/deal_sampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace zandivar {
namespace {

// A view as a seat would have it somewhere in a random deal: after a random
// exchange (the dealer was dealt the turned card in `turned` deals) and `tricks`
// tricks and part of one played at random by the rules, with every failure to
// follow noted as a void.
SeatView RandomView(std::mt19937_64& rng, bool turned, int tricks) {
  std::vector<int> deck;
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < 13; ++r) deck.push_back(MakeCard(s, r));
  std::shuffle(deck.begin(), deck.end(), rng);
  SeatView v;
  std::array<CardSet, 3> hands{};
  for (int h = 0; h < 3; ++h)
    for (int i = 0; i < 13; ++i) hands[h] |= Bit(deck[h * 13 + i]);
  v.Dealer = static_cast<int>(rng() % 3);
  v.Trump = turned ? SuitOf(deck[v.Dealer * 13]) : static_cast<int>(rng() % 5);
  v.Nullo = !turned && v.Trump == kNoTrumps && rng() % 2;
  if (turned) v.TurnedCard = deck[v.Dealer * 13];
  std::array<CardSet, 3> discards{};
  int talon = 39;
  for (int k = 0, seat = v.Dealer; k < 3; ++k, seat = NextSeat(seat)) {
    for (int n = static_cast<int>(rng() % 4); n > 0; --n) {
      std::vector<int> held;
      for (int c = 0; c < 64; ++c)
        if (hands[seat] & Bit(c)) held.push_back(c);
      const int c = held[rng() % held.size()];
      hands[seat] &= ~Bit(c);
      discards[seat] |= Bit(c);
      hands[seat] |= Bit(deck[talon++]);
    }
  }
  v.Leader = NextSeat(v.Dealer);
  const int cards = tricks * 3 + static_cast<int>(rng() % 3);
  for (int n = 0; n < cards; ++n) {
    const int seat = v.TableCount == 0
                         ? v.Leader
                         : (v.TableCount == 1 ? NextSeat(v.Leader) : NextSeat(NextSeat(v.Leader)));
    const int led = v.TableCount ? SuitOf(v.Table[0]) : -1;
    const CardSet legal = LegalCards(hands[seat], led);
    std::vector<int> choices;
    for (int c = 0; c < 64; ++c)
      if (legal & Bit(c)) choices.push_back(c);
    const int c = choices[rng() % choices.size()];
    if (led >= 0 && SuitOf(c) != led) v.Voids[seat] |= static_cast<uint8_t>(1 << led);
    hands[seat] &= ~Bit(c);
    if (v.TableCount < 2) {
      v.Table[v.TableCount++] = c;
      continue;
    }
    // The trick is complete: its cards are gone and its winner leads.
    int win = v.Table[0], winSeat = v.Leader, s = v.Leader;
    for (int x : {v.Table[1], c}) {
      s = NextSeat(s);
      if (Beats(x, win, v.Trump)) win = x, winSeat = s;
    }
    v.Gone |= Bit(v.Table[0]) | Bit(v.Table[1]) | Bit(c);
    v.TableCount = 0;
    v.Leader = winSeat;
  }
  v.Seat = v.TableCount == 0
               ? v.Leader
               : (v.TableCount == 1 ? NextSeat(v.Leader) : NextSeat(NextSeat(v.Leader)));
  v.Hand = hands[v.Seat];
  v.Gone |= discards[v.Seat];
  for (int h = 0; h < 3; ++h) v.HandCounts[h] = CountCards(hands[h]);
  return v;
}

TEST(DealSampler, DealsEveryUnseenCardOnceAndNoCardASeatCannotHold) {
  std::mt19937_64 rng(2024);
  for (int n = 0; n < 300; ++n) {
    const bool turned = n % 2 == 0;
    const SeatView v = RandomView(rng, turned, n % 13);
    const DealSampler sampler(v);
    ASSERT_TRUE(sampler.Possible()) << "view " << n;
    SearchRandom random(static_cast<uint64_t>(n));
    for (int k = 0; k < 40; ++k) {
      const SampledDeal d = sampler.Draw(random);
      ASSERT_EQ(d.Hands[v.Seat], v.Hand);
      CardSet placed = d.Elsewhere;
      for (int h = 0; h < 3; ++h) {
        ASSERT_EQ(d.Hands[h] & placed, 0u) << "a card dealt twice, view " << n;
        placed |= d.Hands[h];
        ASSERT_EQ(CountCards(d.Hands[h]), v.HandCounts[h]) << "view " << n << ", seat " << h;
        for (int s = 0; s < 4; ++s) {
          if ((v.Voids[h] >> s) & 1) {
            ASSERT_EQ(d.Hands[h] & SuitCards(s), 0u) << "a shown void, view " << n;
          }
        }
      }
      // The unseen cards and nothing else: never one gone or on the table.
      ASSERT_EQ(placed & ~v.Hand, v.Unseen()) << "view " << n;
      if (turned && v.Dealer != v.Seat && (v.Unseen() & Bit(v.TurnedCard))) {
        const bool outOfTrumps = (v.Voids[v.Dealer] >> SuitOf(v.TurnedCard)) & 1;
        EXPECT_EQ((d.Hands[v.Dealer] & Bit(v.TurnedCard)) != 0, !outOfTrumps) << "view " << n;
      }
    }
  }
}

TEST(DealSampler, EveryConsistentDealIsEquallyLikely) {
  // Six unseen cards: three hearts and three spades; seat 1 holds two and has
  // shown it is out of hearts, seat 2 holds three, one lies out of play. The
  // ways to split the hearts are not equally many.
  SeatView v;
  v.Seat = 0;
  const std::vector<int> unseen = {MakeCard(1, 0), MakeCard(1, 5), MakeCard(1, 9),
                                   MakeCard(3, 1), MakeCard(3, 7), MakeCard(3, 12)};
  for (int c = 0; c < 64; ++c) {
    if ((kWholeDeck & Bit(c)) && std::find(unseen.begin(), unseen.end(), c) == unseen.end())
      v.Gone |= Bit(c);
  }
  v.Hand = Bit(MakeCard(0, 0));
  v.Gone &= ~v.Hand;
  v.HandCounts = {1, 2, 3};
  v.Voids[1] = 1 << 1;

  // Every way to place the six cards, counted: how often each card goes to each place.
  std::array<std::array<double, 3>, 6> exact{};
  double ways = 0;
  std::array<int, 6> place{};
  for (int code = 0; code < 729; ++code) {
    std::array<int, 3> room{2, 3, 1};
    bool ok = true;
    for (int i = 0, x = code; i < 6; ++i, x /= 3) {
      place[i] = x % 3;
      ok = ok && --room[place[i]] >= 0 && !(place[i] == 0 && SuitOf(unseen[i]) == 1);
    }
    if (!ok) continue;
    ways += 1;
    for (int i = 0; i < 6; ++i) exact[i][place[i]] += 1;
  }

  const DealSampler sampler(v);
  SearchRandom random(5);
  std::array<std::array<double, 3>, 6> seen{};
  const int draws = 30000;
  for (int k = 0; k < draws; ++k) {
    const SampledDeal d = sampler.Draw(random);
    const std::array<CardSet, 3> places = {d.Hands[1], d.Hands[2], d.Elsewhere};
    for (int i = 0; i < 6; ++i)
      for (int p = 0; p < 3; ++p) seen[i][p] += (places[p] & Bit(unseen[i])) ? 1 : 0;
  }
  for (int i = 0; i < 6; ++i) {
    for (int p = 0; p < 3; ++p) {
      const double expected = exact[i][p] / ways;
      const double sigma = std::sqrt(expected * (1 - expected) / draws);
      EXPECT_NEAR(seen[i][p] / draws, expected, 4 * sigma + 1e-9)
          << "card " << i << ", place " << p;
    }
  }
}

TEST(DealSampler, AViewNoDealFitsIsSaidToBeImpossible) {
  // Seats 1 and 2 hold a card each but have shown they are out of every suit.
  SeatView v;
  v.Seat = 0;
  v.Gone = kWholeDeck & ~Bit(MakeCard(0, 3)) & ~Bit(MakeCard(2, 3)) & ~Bit(MakeCard(3, 3));
  v.Hand = Bit(MakeCard(3, 3));
  v.HandCounts = {1, 1, 1};
  v.Voids = {0, 0xF, 0xF};
  EXPECT_FALSE(DealSampler(v).Possible());
  v.Voids = {0, 0, 0};
  EXPECT_TRUE(DealSampler(v).Possible());
}

}  // namespace
}  // namespace zandivar
