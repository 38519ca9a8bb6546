#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sim/scripted_player.h"
#include "state/state_names.h"
#include "support/match_fixture.h"

namespace zandivar {
namespace {

// What a run of matches showed: whether it finished, the rules found broken,
// and what the scripted human did.
struct MatchRun {
  bool finished = false;
  std::vector<std::string> failures;
  int illegal = 0, illegalPlayed = 0, sorts = 0, pauses = 0, passes = 0, confirms = 0,
      unselects = 0, contracts = 0, pages = 0, matches = 0, sortsDone = 0, pausedFrames = 0;
};

MatchRun Play(uint64_t seed, int matches, int64_t frameMs, bool slow,
              std::ostream* transcript = nullptr) {
  std::ostringstream unused;
  TranscriptWriter writer(transcript ? *transcript : unused);
  MatchFixture m(seed, slow, transcript ? &writer : nullptr);
  m.FrameMs = frameMs;
  ScriptedPlayer p(m.Sys, seed);
  m.Player = &p;
  MatchRun r;
  r.finished = m.RunMatches(matches);
  r.failures = m.Checker.Failures();
  r.matches = m.Checker.MatchesFinished();
  r.illegal = p.IllegalTries();
  r.illegalPlayed = p.IllegalTriesPlayed();
  r.sorts = p.SortRequests();
  r.pauses = p.Pauses();
  r.passes = p.Passes();
  r.confirms = p.Confirms();
  r.unselects = p.Unselects();
  r.contracts = p.ContractsChosen();
  r.pages = p.ScorePagesClicked();
  r.sortsDone = m.Checker.SortsCompleted();
  r.pausedFrames = m.Checker.PausedFrames();
  return r;
}

// A whole seeded match from the keyboard alone: every card played, every
// exchange and contract made with keys, the score pages passed with a key, and
// now and then a look at the scores so far.
TEST(WholeMatch, PlayedFromTheKeyboardAloneKeepsEveryRule) {
  MatchFixture m(77);
  PlayerHabits keys;
  keys.KeyboardOnly = true;
  keys.ViewScores = 0.001;
  ScriptedPlayer human(m.Sys, 77, keys);
  m.Player = &human;
  ASSERT_TRUE(m.RunMatches(1)) << "stalled at deal " << m.G.DealNumber << " in " << m.G.GameState;
  for (const std::string& f : m.Checker.Failures()) ADD_FAILURE() << f;
  EXPECT_EQ(m.Checker.DealsScored(), 12);
  EXPECT_EQ(human.CardsClicked(), 12 * 13);  // every card of the human keyed
  EXPECT_GT(human.ContractsChosen(), 0);
  EXPECT_GT(human.Confirms() + human.Passes(), 0);
  EXPECT_GT(human.Unselects(), 0);
  EXPECT_GE(human.ScorePagesClicked(), 11);
  EXPECT_GT(human.KeysPressed(), 12 * 13);
  EXPECT_GT(human.ScoresViewed(), 0);
}

// Two whole matches, so the new match after the twelfth deal is played too,
// with the rules checked after every frame.
TEST(WholeMatch, TwoMatchesKeepEveryRule) {
  MatchFixture m(2024);
  ScriptedPlayer human(m.Sys, 2024);
  m.Player = &human;
  ASSERT_TRUE(m.RunMatches(2)) << "stalled at deal " << m.G.DealNumber << " in " << m.G.GameState;
  for (const std::string& f : m.Checker.Failures()) ADD_FAILURE() << f;
  EXPECT_EQ(m.Checker.DealsScored(), 24);
  EXPECT_EQ(m.Checker.MatchesFinished(), 2);
  EXPECT_EQ(m.G.GameState, kStateEndOfMatch);
  EXPECT_TRUE(m.G.MatchResult == "We Won!" || m.G.MatchResult == "We lost!");
  EXPECT_EQ(human.IllegalTriesPlayed(), 0);
}

// Many matches with different seeds, clock steps and animation speeds; the
// scripted human's habits all come up across them.
TEST(WholeMatch, ManySeededMatchesKeepEveryRule) {
  MatchRun all;
  const int64_t steps[] = {16, 25, 40};
  for (uint64_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const MatchRun r = Play(seed, 2, steps[seed % 3], seed % 5 == 0);
    ASSERT_TRUE(r.finished);
    for (const std::string& f : r.failures) ADD_FAILURE() << f;
    all.matches += r.matches;
    all.illegal += r.illegal;
    all.illegalPlayed += r.illegalPlayed;
    all.sorts += r.sorts;
    all.pauses += r.pauses;
    all.passes += r.passes;
    all.confirms += r.confirms;
    all.unselects += r.unselects;
    all.contracts += r.contracts;
    all.pages += r.pages;
    all.sortsDone += r.sortsDone;
    all.pausedFrames += r.pausedFrames;
  }
  EXPECT_EQ(all.matches, 32);
  EXPECT_GT(all.illegal, 0);
  EXPECT_EQ(all.illegalPlayed, 0) << "a card that did not follow suit was accepted";
  EXPECT_GT(all.sorts, 0);
  EXPECT_EQ(all.sortsDone, all.sorts) << "every R pressed when due sorts the hand";
  EXPECT_GT(all.pausedFrames, all.pauses);
  EXPECT_GT(all.pauses, 0);
  EXPECT_GT(all.passes, 0);
  EXPECT_GT(all.confirms, 0);
  EXPECT_GT(all.unselects, 0);
  EXPECT_GE(all.contracts, 32);        // the human deals once in deals 4 to 6 of every match
  EXPECT_GE(all.pages, 32 * 12 - 16);  // every score page but each run's last
}

// The same seed and the same scripted input replay the same match.
TEST(WholeMatch, SameSeedSameTranscript) {
  std::ostringstream a, b, c;
  ASSERT_TRUE(Play(77, 1, 16, false, &a).finished);
  ASSERT_TRUE(Play(77, 1, 16, false, &b).finished);
  ASSERT_TRUE(Play(78, 1, 16, false, &c).finished);
  EXPECT_GT(a.str().size(), 10000u);
  EXPECT_EQ(a.str(), b.str());
  EXPECT_NE(a.str(), c.str());
}

}  // namespace
}  // namespace zandivar
