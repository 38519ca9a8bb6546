/*
 * Feeds hand-made match records to the study's line format and its summary table. One test parses
 * a written line back and offers broken lines that must be refused; the other builds 40 complete
 * seeds and one incomplete one, then looks for exact figures in the table's text.
 */
#include "sim/study_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zandivar {
namespace {

// The whole total falls in the first of 12 deals, so the deal scores add up to the totals and a
// total of 12 averages +1.00 a deal.
StudyMatch Match(uint64_t seed, const LineUp& seats, int humanTotal, bool won) {
  StudyMatch m;
  m.Seed = seed;
  m.Seats = seats;
  m.Totals = {humanTotal, -humanTotal, 0};
  m.HumanWon = won;
  for (int d = 0; d < 12; ++d)
    m.DealScores.push_back({d == 0 ? humanTotal : 0, d == 0 ? -humanTotal : 0, 0});
  m.Finished = true;
  return m;
}

TEST(StudyTable, AMatchLineReadsBackAsItWasWritten) {
  // The largest 64-bit seed would not survive a signed or floating-point reading.
  const StudyMatch m = Match(18446744073709551615ULL, kStudyLineUps[1], -7, false);
  StudyMatch back;
  ASSERT_TRUE(ParseStudyLine(StudyLine(m), back));
  EXPECT_EQ(back.Seed, m.Seed);
  EXPECT_EQ(back.Seats, m.Seats);
  EXPECT_EQ(back.Totals, m.Totals);
  EXPECT_EQ(back.HumanWon, m.HumanWon);
  EXPECT_EQ(back.DealScores, m.DealScores);
  for (const char* line : {"", "rule broken: x", "{\"seed\":1,\"seats\":\"classic\"}",
                           "{\"seed\":1,\"seats\":\"classic,classic,classic\",\"totals\":[1,2]}"}) {
    EXPECT_FALSE(ParseStudyLine(line, back)) << line;
  }
}

TEST(StudyTable, PairsTheLineUpsOfEachSeedAndJudgesTheTargets) {
  // On every seed the Expert human's seat gains 12 (one a deal) and the
  // Classic human wins half as often against Expert opponents.
  std::vector<StudyMatch> matches;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    const bool wins = seed % 2 == 0;
    matches.push_back(Match(seed, kStudyLineUps[0], 0, wins));
    matches.push_back(Match(seed, kStudyLineUps[1], -3, wins && seed % 4 == 0));
    matches.push_back(Match(seed, kStudyLineUps[2], 12, true));
  }
  // A seed without all three line-ups counts in its line-up's row only.
  matches.push_back(Match(99, kStudyLineUps[0], 24, true));
  const std::string table = StudyTable(matches);
  // Forty totals of 0 and one of 24, or 2 a deal: 2 / 41 rounds to 0.05.
  EXPECT_NE(table.find("| Classic vs Classic | 41 | +0.05 ± 0.10 |"), std::string::npos) << table;
  EXPECT_NE(table.find("| Expert vs Classic | 40 | +1.00 ± 0.00 |"), std::string::npos) << table;
  EXPECT_NE(table.find("On the same deals (40 seeds)"), std::string::npos) << table;
  EXPECT_NE(table.find("+1.00 ± 0.00 a deal (+12.0 ± 0.0 a match) | at least +0.5 a deal, "
                       "interval above 0 | yes |"),
            std::string::npos)
      << table;
  // Over the 40 paired seeds the Classic human's wins fall from 20 to 10, so from 50% to 25%: 25
  // points down, a relative cut of half.
  EXPECT_NE(table.find("-25.0 ± "), std::string::npos) << table;
  EXPECT_NE(table.find("a cut of +50.0 ± "), std::string::npos) << table;
  EXPECT_NE(table.find("interval excluding 0 | yes |"), std::string::npos) << table;
}

}  // namespace
}  // namespace zandivar
