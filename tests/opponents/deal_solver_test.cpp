#include "opponents/expert/deal_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zandivar {
namespace {

// The trick's winner as a player reads it: the highest trump, else the highest
// card of the suit led. Returns the position in the trick.
int WinnerOf(const std::vector<int>& trick, int trump) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(trick.size()); ++i) {
    const int c = trick[i], b = trick[best];
    const bool cTrump = SuitOf(c) == trump, bTrump = SuitOf(b) == trump;
    if (cTrump != bTrump ? cTrump : SuitOf(c) == SuitOf(b) && StrengthOf(c) > StrengthOf(b))
      best = i;
  }
  return best;
}

// Plain max^n over every card that may be played, no table, no runs, no cuts:
// each seat takes its most tricks (fewest in nullo), among equals the first in
// its natural order, then the lower suit. `cards`, when given, receives the
// value of each card the seat to move may play.
TrickSplit BruteForce(std::array<CardSet, 3> hands, int trump, bool nullo, int leader,
                      std::vector<int> trick, std::vector<CardValue>* cards = nullptr) {
  int seat = leader;
  for (size_t i = 0; i < trick.size(); ++i) seat = (seat + 2) % 3;
  if (trick.size() == 3) {
    const int w = WinnerOf(trick, trump);
    int winner = leader;
    for (int i = 0; i < w; ++i) winner = (winner + 2) % 3;
    TrickSplit rest = BruteForce(hands, trump, nullo, winner, {});
    rest[winner] = static_cast<int8_t>(rest[winner] + 1);
    return rest;
  }
  if (hands[seat] == 0) return TrickSplit{};
  const CardSet hand = hands[seat];
  const CardSet left = hands[0] | hands[1] | hands[2];
  struct Option {
    int Card, Place;
  };
  std::vector<Option> options;
  for (int c = 0; c < 64; ++c) {
    if (!(hand & Bit(c))) continue;
    if (!trick.empty() && SuitOf(c) != SuitOf(trick[0]) && (hand & SuitCards(SuitOf(trick[0]))))
      continue;
    int strength = 0;
    for (int x = MakeCard(SuitOf(c), 0); x < c; ++x) strength += (left & Bit(x)) ? 1 : 0;
    std::vector<int> with = trick;
    with.push_back(c);
    const bool wins = !trick.empty() && WinnerOf(with, trump) == static_cast<int>(trick.size());
    options.push_back({c, NaturalPlace(strength, static_cast<int>(trick.size()), wins, nullo)});
  }
  std::stable_sort(options.begin(), options.end(), [](const Option& a, const Option& b) {
    return a.Place != b.Place ? a.Place > b.Place : SuitOf(a.Card) < SuitOf(b.Card);
  });
  TrickSplit best{};
  for (size_t i = 0; i < options.size(); ++i) {
    std::array<CardSet, 3> after = hands;
    after[seat] &= ~Bit(options[i].Card);
    std::vector<int> with = trick;
    with.push_back(options[i].Card);
    const TrickSplit v = BruteForce(after, trump, nullo, leader, with);
    if (cards) cards->push_back({options[i].Card, v});
    const int mine = nullo ? -v[seat] : v[seat], kept = nullo ? -best[seat] : best[seat];
    if (i == 0 || mine > kept) best = v;
  }
  return best;
}

struct Kind {
  int Trump;
  bool Nullo;
};

// A random end position: `cards` a seat, the leader and 0 to 2 cards already
// played to the trick by the seats in turn.
OpenDeal RandomPosition(std::mt19937_64& rng, const Kind& kind, int cards) {
  std::vector<int> deck;
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < 13; ++r) deck.push_back(MakeCard(s, r));
  std::shuffle(deck.begin(), deck.end(), rng);
  OpenDeal d;
  d.Trump = kind.Trump;
  d.Nullo = kind.Nullo;
  d.Leader = static_cast<int>(rng() % 3);
  for (int h = 0; h < 3; ++h)
    for (int i = 0; i < cards; ++i) d.Hands[h] |= Bit(deck[h * cards + i]);
  const int played = static_cast<int>(rng() % 3);
  int seat = d.Leader;
  for (int i = 0; i < played; ++i, seat = NextSeat(seat)) {
    // A card the seat may play to the trick so far.
    const int led = i == 0 ? -1 : SuitOf(d.Table[0]);
    const CardSet legal = LegalCards(d.Hands[seat], led);
    std::vector<int> choices;
    for (int c = 0; c < 64; ++c)
      if (legal & Bit(c)) choices.push_back(c);
    const int c = choices[rng() % choices.size()];
    d.Hands[seat] &= ~Bit(c);
    d.Table[i] = c;
    d.TableCount = i + 1;
  }
  return d;
}

std::vector<int> TableOf(const OpenDeal& d) {
  return std::vector<int>(d.Table.begin(), d.Table.begin() + d.TableCount);
}

class SolverAgainstBruteForce : public testing::TestWithParam<Kind> {};

TEST_P(SolverAgainstBruteForce, SameValuesOfPositionsAndOfEachCard) {
  const Kind kind = GetParam();
  std::mt19937_64 rng(77 + static_cast<uint64_t>(kind.Trump) * 2 + kind.Nullo);
  // One solver for all: its table must never mix up two positions.
  DealSolver solver(12);
  for (int n = 0; n < 80; ++n) {
    // 3 to 5 cards a seat, the larger ones fewer: their brute force is slow.
    const int cards = n % 8 == 7 ? 5 : 3 + n % 2;
    const OpenDeal d = RandomPosition(rng, kind, cards);
    std::vector<CardValue> expected;
    const TrickSplit value = BruteForce(d.Hands, d.Trump, d.Nullo, d.Leader, TableOf(d), &expected);
    ASSERT_EQ(solver.Solve(d), value) << "position " << n;

    std::array<CardValue, 16> values{};
    const int count = solver.SolveMoves(d, values);
    ASSERT_EQ(count, static_cast<int>(expected.size())) << "position " << n;
    for (const CardValue& e : expected) {
      const auto v = std::find_if(values.begin(), values.begin() + count,
                                  [&](const CardValue& x) { return x.Card == e.Card; });
      ASSERT_NE(v, values.begin() + count) << "position " << n << ", card " << e.Card;
      EXPECT_EQ(v->Tricks, e.Tricks) << "position " << n << ", card " << e.Card;
    }
  }
}

std::string KindName(const testing::TestParamInfo<Kind>& kind) {
  const char* trumps[] = {"Clubs", "Hearts", "Diamonds", "Spades", "NoTrumps"};
  return kind.param.Nullo ? "Nullo" : trumps[kind.param.Trump];
}

INSTANTIATE_TEST_SUITE_P(DealKinds, SolverAgainstBruteForce,
                         testing::Values(Kind{0, false}, Kind{1, false}, Kind{2, false},
                                         Kind{3, false}, Kind{kNoTrumps, false},
                                         Kind{kNoTrumps, true}),
                         KindName);

}  // namespace
}  // namespace zandivar
