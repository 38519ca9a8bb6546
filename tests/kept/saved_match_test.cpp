#include "kept/saved_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kept/match_keeper.h"
#include "state/card_tables.h"
#include "support/match_fixture.h"
#include "support/memory_game_files.h"

namespace zandivar {
namespace {

// A save of a match in `deal` with that first player, the score sheet of the
// deals before and the totals they make; nothing else wrong with it.
SavedMatch Save(int deal, int firstPlayer, std::vector<std::array<int, 3>> rows) {
  SavedMatch s;
  s.Deal = deal;
  s.FirstPlayer = firstPlayer;
  s.Rows = std::move(rows);
  for (const auto& row : s.Rows)
    for (size_t seat = 0; seat < 3; ++seat) s.Totals[seat] += row[seat];
  s.OpponentA = OpponentNames[0];
  s.OpponentB = OpponentNames[1];
  s.RandomState = Random().State();
  return s;
}

SavedMatch Named(SavedMatch s, std::vector<int> contracts) {
  for (int k : contracts) s.HumanContractUsed[static_cast<size_t>(k)] = true;
  return s;
}

// Deal 1 of a save in deal 2 with first player 0 had seat 1 first (quota 4),
// seat 0 after it (3) and seat 2 dealing (6). Deal 10 of a save in deal 11
// with first player 0, a nullo deal, had quotas 6, 4 and 3 for seats 0, 1
// and 2 (and the human dealt deal 6, naming a suit). In deal 4 of a save in
// deal 5 the human dealt when the first player is 1.
TEST(SavedMatchFault, ScoresAndContractsMustBeWhatTheMatchCanHaveGiven) {
  const std::array<int, 3> even = {0, 0, 0};
  const std::vector<std::array<int, 3>> fourDeals(4, even);
  const struct {
    const char* Name;
    SavedMatch Save;
    const char* Fault;
  } cases[] = {
      {"every trick to one seat", Save(2, 0, {{10, -4, -6}}), ""},
      {"a trick more than the deal holds", Save(2, 0, {{11, -5, -6}}),
       "a score lies outside what its deal can give"},
      {"scores of 150 and -75", Save(2, 0, {{150, -75, -75}}),
       "a score lies outside what its deal can give"},
      {"a nullo deal's most", Named(Save(11, 0, {even, {-3, 0, 3}}), {1}), ""},
      {"more than a nullo quota", Named(Save(11, 0, {even, {-4, 0, 4}}), {1}),
       "a score lies outside what its deal can give"},
      {"nine deals' totals beyond them", Named(Save(11, 0, {{100, -50, -50}, even}), {1}),
       "a score lies outside what its deal can give"},
      {"the suit the human named as dealer", Named(Save(5, 1, fourDeals), {2}), ""},
      {"no suit named by the human dealer", Save(5, 1, fourDeals),
       "the contracts are not those the player can have named"},
      {"two suits named", Named(Save(5, 1, fourDeals), {0, 2}),
       "the contracts are not those the player can have named"},
      {"a suit named by a human who did not deal", Named(Save(5, 0, fourDeals), {3}),
       "the contracts are not those the player can have named"},
      {"no trumps named", Named(Save(5, 1, fourDeals), {4}),
       "the contracts are not those the player can have named"},
  };
  for (const auto& c : cases) EXPECT_EQ(SavedMatchFault(c.Save), c.Fault) << c.Name;
}

// Whole matches played: every save the game made, at each deal's start and
// between deals, can be resumed.
TEST(SavedMatchFault, EverySaveOfPlayedMatchesCanBeResumed) {
  for (const uint64_t seed : {3u, 8u, 21u}) {
    MemoryGameFiles files;
    MatchKeeper keeper(files, true);
    MatchFixture m(seed, false, &keeper);
    ScriptedPlayer human(m.Sys, seed);
    m.Player = &human;
    ASSERT_TRUE(m.RunMatches(2));
    EXPECT_GE(files.SavesMade.size(), 40u);
    for (const SavedMatch& save : files.SavesMade)
      EXPECT_EQ(SavedMatchFault(save), "") << "seed " << seed << ", deal " << save.Deal;
  }
}

}  // namespace
}  // namespace zandivar
