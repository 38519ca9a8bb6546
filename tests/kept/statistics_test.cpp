#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "kept/match_keeper.h"
#include "sim/scripted_player.h"
#include "support/match_fixture.h"
#include "support/memory_game_files.h"

namespace zandivar {
namespace {

// The number under key in a transcript line, or the first of its list (the human's).
int Field(const std::string& line, const std::string& key) {
  size_t at = line.find("\"" + key + "\":");
  EXPECT_NE(at, std::string::npos) << key << " in " << line;
  if (at == std::string::npos) return 0;
  at += key.size() + 3;
  if (line[at] == '[') ++at;
  return std::stoi(line.substr(at));
}

// Two scripted matches: the statistics kept at the deals' ends are those
// counted afresh from the match transcript, whether or not the copy of the
// game keeps its match (it does not while another copy holds the saved one).
class MatchStatistics : public testing::TestWithParam<bool> {};

TEST_P(MatchStatistics, AreTheCountsOfTheTranscript) {
  const bool keepsMatch = GetParam();
  std::ostringstream transcript;
  TranscriptWriter writer(transcript);
  MemoryGameFiles files;
  MatchKeeper keeper(files, keepsMatch);
  ObserverList both;
  both.Add(&writer);
  both.Add(&keeper);
  MatchFixture m(5, false, &both);
  ScriptedPlayer human(m.Sys, 5);
  m.Player = &human;
  ASSERT_TRUE(m.RunMatches(2));

  Statistics expected;
  int run = 0;
  std::istringstream lines(transcript.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.find("\"event\":\"deal_end\"") != std::string::npos) {
      DealKindRecord& r = expected.Deals[static_cast<size_t>((Field(line, "deal") - 1) / 3)];
      const int taken = Field(line, "tricks_taken"), quota = Field(line, "quotas");
      ++r.Played;
      (taken == quota ? r.Exact : taken > quota ? r.Over : r.Under) += 1;
    } else if (line.find("\"event\":\"match_end\"") != std::string::npos) {
      const int total = Field(line, "totals");
      const bool won = line.find("We Won!") != std::string::npos;
      ++expected.MatchesPlayed;
      ++(won ? expected.MatchesWon : expected.MatchesLost);
      run = won ? run + 1 : 0;
      expected.CurrentRun = run;
      expected.LongestRun = std::max(expected.LongestRun, run);
      expected.BestTotal = expected.HasFinalTotals ? std::max(expected.BestTotal, total) : total;
      expected.WorstTotal = expected.HasFinalTotals ? std::min(expected.WorstTotal, total) : total;
      expected.HasFinalTotals = true;
    }
  }
  EXPECT_EQ(expected.MatchesPlayed, 2);
  EXPECT_EQ(files.Stats, expected);
  // The finished match took its save with it.
  EXPECT_FALSE(files.Saved);
  EXPECT_EQ(files.SavesMade.empty(), !keepsMatch);
}

INSTANTIATE_TEST_SUITE_P(KeepingTheMatch, MatchStatistics, testing::Bool());

// Each deal and match goes to the record of the strength the computer seats
// play at; the other record stays as it was.
TEST(MatchStatistics, CountAgainstTheOpponentsStrength) {
  for (SeatStrength strength : {SeatStrength::Classic, SeatStrength::Expert}) {
    HeadlessPlatform sys;
    Game g(sys);
    g.SeatStrengths = {strength, strength, strength};
    g.DealNumber = 12;
    g.TricksTaken0 = 2;
    g.Players[0].Quota = 2;
    g.MatchOver = true;
    g.MatchResult = "We Won!";
    g.TotalScore0 = 9;
    MemoryGameFiles files;
    MatchKeeper(files, true).DealScored(g);
    StrengthRecord expected;
    RecordDeal(expected, 12, 2, 2);
    RecordMatchEnd(expected, 9, true);
    const bool expert = strength == SeatStrength::Expert;
    EXPECT_EQ(files.Stats.Against(strength), expected) << expert;
    EXPECT_EQ(files.Stats.Against(expert ? SeatStrength::Classic : SeatStrength::Expert),
              StrengthRecord{})
        << expert;
  }
}

struct RunCase {
  const char* Name;
  const char* Sequence;  // W won, L lost, U given up
  int Current, Longest;
};

TEST(Statistics, RunsOfWinsEndWithALossOrAMatchGivenUp) {
  const RunCase cases[] = {
      {"none", "", 0, 0},
      {"all won", "WWW", 3, 3},
      {"a loss ends the run", "WWLW", 1, 2},
      {"a match given up ends the run", "WWWUW", 1, 3},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Statistics s;
    for (const char* p = c.Sequence; *p; ++p) {
      if (*p == 'U')
        RecordMatchGivenUp(s);
      else
        RecordMatchEnd(s, *p == 'W' ? 4 : -4, *p == 'W');
    }
    EXPECT_EQ(s.CurrentRun, c.Current);
    EXPECT_EQ(s.LongestRun, c.Longest);
    EXPECT_EQ(s.MatchesWon + s.MatchesLost + s.MatchesUnfinished, s.MatchesPlayed);
    EXPECT_TRUE(RepairStatistics(s).empty());
  }
}

}  // namespace
}  // namespace zandivar
