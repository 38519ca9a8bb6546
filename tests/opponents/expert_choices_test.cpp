#include "opponents/expert/expert_choices.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "opponents/expert/expert_thinker.h"
#include "position_fixture.h"

namespace zandivar {
namespace {

// The 52 cards in a seeded order, as the fixture writes them.
std::vector<std::string> Deck(uint64_t seed) {
  std::vector<std::string> deck;
  for (const char* suit : {"C", "D", "H", "S"}) {
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
      deck.push_back(std::string(rank) + suit);
  }
  std::mt19937_64 rng(seed);
  for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[rng() % (i + 1)]);
  return deck;
}

std::string Cards(const std::vector<std::string>& deck, size_t from, size_t n) {
  std::string out;
  for (size_t i = from; i < from + n; ++i) out += deck[i] + " ";
  return out;
}

enum class Decision { Card, Discards, Trumps };

// The job of the position's deciding seat: all its decision depends on.
SearchJob JobOf(Decision what, const std::string& text) {
  Position p(text);
  p.g.DealNumber = 5;  // no turned card
  p.g.FirstPlayer = 2;
  p.g.ExpertSeed = 99;
  const int seat = p.g.ActivePlayer;
  switch (what) {
    case Decision::Card:
      return CardJob(p.g, seat);
    case Decision::Discards:
      return DiscardJob(p.g, seat);
    case Decision::Trumps:
      return TrumpJob(p.g, seat);
  }
  return SearchJob{};
}

TEST(ExpertChoices, DependOnlyOnWhatTheSeatMayKnow) {
  // Each decision twice: once as dealt, once with two cards the deciding seat
  // cannot see changing places between the other hands or with the talon. The
  // jobs are the same, view and seed, so the answers are (an answer is the
  // job's alone).
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    const std::vector<std::string> d = Deck(seed);
    struct Case {
      Decision What;
      std::string Position;
      std::string Swapped;
    };
    const std::string mid = "trumps: S; won1: " + Cards(d, 30, 6) + "; won0: " + Cards(d, 36, 3);
    const std::vector<Case> cases = {
        // Seat 1 third to play a trick of the eighth round.
        {Decision::Card,
         "seat: 1; hand: " + Cards(d, 0, 5) + "; hand2: " + Cards(d, 5, 4) +
             "; human: " + Cards(d, 9, 4) + "; table: " + Cards(d, 13, 2) + "; " + mid,
         "seat: 1; hand: " + Cards(d, 0, 5) + "; hand2: " + Cards(d, 9, 1) + Cards(d, 6, 3) +
             "; human: " + Cards(d, 5, 1) + Cards(d, 10, 3) + "; table: " + Cards(d, 13, 2) + "; " +
             mid},
        // The human's hint, leading; a card of seat 2 swapped with one out of play.
        {Decision::Card,
         "seat: 0; hand: " + Cards(d, 0, 4) + "; hand1: " + Cards(d, 4, 4) +
             "; hand2: " + Cards(d, 8, 4) + "; " + mid,
         "seat: 0; hand: " + Cards(d, 0, 4) + "; hand1: " + Cards(d, 4, 4) +
             "; hand2: " + Cards(d, 8, 3) + Cards(d, 20, 1) + "; " + mid},
        {Decision::Discards,
         "seat: 2; trumps: H; hand: " + Cards(d, 0, 13) + "; hand1: " + Cards(d, 13, 13) +
             "; human: " + Cards(d, 26, 13),
         "seat: 2; trumps: H; hand: " + Cards(d, 0, 13) + "; hand1: " + Cards(d, 26, 1) +
             Cards(d, 14, 12) + "; human: " + Cards(d, 13, 1) + Cards(d, 27, 12)},
        {Decision::Trumps,
         "seat: 1; hand: " + Cards(d, 0, 13) + "; hand2: " + Cards(d, 13, 13) +
             "; human: " + Cards(d, 26, 13),
         "seat: 1; hand: " + Cards(d, 0, 13) + "; hand2: " + Cards(d, 39, 2) + Cards(d, 15, 11) +
             "; human: " + Cards(d, 26, 13)},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(JobOf(c.What, c.Position), JobOf(c.What, c.Swapped)) << c.Position;
    }
  }
}

TEST(ExpertThinker, KeepsEveryStartedJobAndAnswersEachAsAlone) {
  // Three jobs started at once are all held; each is taken, out of order, with
  // the answer it has when searched alone, and counts as started ahead. A job
  // never started is searched when taken.
  std::vector<SearchJob> jobs;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    const std::vector<std::string> d = Deck(seed);
    jobs.push_back(JobOf(Decision::Trumps, "seat: 1; hand: " + Cards(d, 0, 13) + "; hand2: " +
                                               Cards(d, 13, 13) + "; human: " + Cards(d, 26, 13)));
  }
  ExpertThinker thinker;
  for (size_t i = 0; i < 3; ++i) thinker.Start(jobs[i]);
  for (size_t i : {2, 0, 3, 1}) {
    DealSolver solver;
    EXPECT_EQ(thinker.Take(jobs[i]), RunSearch(jobs[i], solver)) << i;
  }
  EXPECT_EQ(thinker.Tally().Taken, 4);
  EXPECT_EQ(thinker.Tally().StartedAhead, 3);
  EXPECT_FALSE(thinker.Busy());
}

}  // namespace
}  // namespace zandivar
