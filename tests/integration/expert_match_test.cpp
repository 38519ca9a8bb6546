#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "opponents/expert/expert_thinker.h"
#include "sim/line_up.h"
#include "support/match_fixture.h"

namespace zandivar {
namespace {

constexpr SeatStrength kC = SeatStrength::Classic, kE = SeatStrength::Expert;

struct Played {
  std::string Transcript;
  std::vector<std::string> Failures;
  bool Finished = false;
  ExpertThinker::Counts Thought;
};

// One seeded match, the scripted human playing the hints at seat 0's strength.
// `ahead`: the searches run on the thinker's thread from the moment what they
// depend on is known; otherwise each is made when the seat acts.
Played Play(uint64_t seed, const LineUp& seats, bool ahead) {
  std::ostringstream out;
  TranscriptWriter writer(out);
  MatchFixture m(seed, false, &writer);
  SeatLineUp(m.G, seats, seed);
  if (!ahead) m.G.Thinker.reset();
  ScriptedPlayer player(m.Sys, seed, HintHabits());
  m.Player = &player;
  Played p;
  p.Finished = m.RunMatches(1);
  p.Failures = m.Checker.Failures();
  p.Transcript = out.str();
  if (m.G.Thinker) p.Thought = m.G.Thinker->Tally();
  return p;
}

TEST(ExpertMatch, ReplaysByteForByteWhenEverTheSearchesRun) {
  // An Expert human's seat (the hint), an Expert and a Classic opponent.
  const Played ahead = Play(11, {kE, kE, kC}, true);
  ASSERT_TRUE(ahead.Finished);
  // The follow-suit rule, the turn order and the rest hold for Expert seats too.
  EXPECT_EQ(ahead.Failures, std::vector<std::string>{});
  const Played now = Play(11, {kE, kE, kC}, false);
  EXPECT_EQ(ahead.Transcript, now.Transcript);
  // Expert seats do play otherwise than Classic ones.
  EXPECT_NE(ahead.Transcript, Play(11, {kC, kC, kC}, true).Transcript);
}

TEST(ExpertMatch, EveryOpponentSearchStartsBeforeTheSeatActs) {
  // Each trump choice, exchange and card of the computer seats was started
  // ahead with the very job taken when the seat acted (a job built otherwise
  // would be searched again from the start).
  const Played p = Play(2, {kC, kE, kE}, true);
  ASSERT_TRUE(p.Finished);
  EXPECT_GT(p.Thought.Taken, 50);
  EXPECT_EQ(p.Thought.StartedAhead, p.Thought.Taken);
}

}  // namespace
}  // namespace zandivar
