/*
 * Checks the card tables, the constants set at the start, the choice of the first player and the
 * small helpers for seats and counters. Each test gets a new game on a headless platform with seed
 * 3 and calls the set-up functions it needs itself, since the fixture runs none.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/headless/headless_platform.h"
#include "state/card_tables.h"
#include "state/game_state.h"

namespace zandivar {
namespace {

struct StateTest : ::testing::Test {
  HeadlessPlatform sys{3};
  Game g{sys};
};

TEST_F(StateTest, CardIdentities) {
  SetCardFileNames(g);
  // Four indexes share a rank, from the ace up, with the files in the order C, D, H, S, but the
  // suits are numbered C 0, H 1, D 2, S 3. Index 25 is 4 * 6 + 1: the seventh rank and the second
  // letter, so 7D with suit 2. The order puts the 2 at 0 and the ace at 12.
  struct Case {
    int index;
    const char* file;
    int rank, suit, order;
  } cases[] = {{0, "AC.BMP", 1, 0, 12},   {1, "AD.BMP", 1, 2, 12},   {2, "AH.BMP", 1, 1, 12},
               {3, "AS.BMP", 1, 3, 12},   {4, "2C.BMP", 2, 0, 0},    {36, "10C.BMP", 10, 0, 8},
               {38, "10H.BMP", 10, 1, 8}, {39, "10S.BMP", 10, 3, 8}, {40, "JC.BMP", 11, 0, 9},
               {51, "KS.BMP", 13, 3, 11}, {25, "7D.BMP", 7, 2, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(g.CardFileNames[c.index], c.file);
    EXPECT_EQ(g.CardRank[c.index], c.rank) << c.file;
    EXPECT_EQ(g.CardSuit[c.index], c.suit) << c.file;
    EXPECT_EQ(g.RankOrder[g.CardRank[c.index]], c.order) << c.file;
  }
  std::set<std::string> names(g.CardFileNames.begin(), g.CardFileNames.begin() + 52);
  EXPECT_EQ(names.size(), 52u);
  EXPECT_EQ(g.SignFileNames[3], "CON_Spades.bmp");
  EXPECT_EQ(g.MenuFileNames[5], "CON_Mizerka.bmp");
}

TEST_F(StateTest, InitGameStateSetsConstantsAndTwoDifferentNames) {
  // A single run could give two different names by luck, so many are made.
  for (int run = 0; run < 200; ++run) {
    InitGameState(g);
    EXPECT_NE(g.OpponentNameA, g.OpponentNameB);
    EXPECT_EQ(g.OpponentNameA.size(), 4u);
    EXPECT_EQ(g.OpponentNameB.size(), 4u);
  }
  EXPECT_EQ(g.DealStartDelay, 800);
  EXPECT_EQ(g.DeckLastIndex, 51);
  EXPECT_EQ(g.DeckCardsLess2, 50);
  EXPECT_EQ(g.DeckCardsLess7, 45);
  EXPECT_EQ(OpponentNames[27], " Ed ");
}

TEST_F(StateTest, FirstPlayerIsRandomOnceThenDescends) {
  std::set<int> firsts;
  for (uint64_t seed = 0; seed < 40; ++seed) {
    HeadlessPlatform s(seed);
    Game fresh(s);
    const int first = ChooseFirstPlayer(fresh);
    ASSERT_GE(first, 0);
    ASSERT_LE(first, 2);
    firsts.insert(first);
    fresh.FirstPlayer = first;
    const int second = ChooseFirstPlayer(fresh);
    // One seat down, wrapping at the bottom: 2 gives 1, 1 gives 0, 0 gives 2.
    EXPECT_EQ(second, first == 0 ? 2 : first - 1);
    EXPECT_EQ(fresh.FirstPlayer, second);
  }
  EXPECT_EQ(firsts.size(), 3u);
}

TEST_F(StateTest, SeatAfterAndCounters) {
  const int expected[3][2] = {{1, 2}, {2, 0}, {0, 1}};
  for (int a = 0; a < 3; ++a) {
    g.ActivePlayer = a;
    EXPECT_EQ(SeatAfter(g, 1), expected[a][0]);
    EXPECT_EQ(SeatAfter(g, 2), expected[a][1]);
  }
  // Set to values other than 0, so that the zeros below can come only from the reset.
  g.HandCount3 = 4;
  g.WonIdCount1 = 9;
  g.TrickIdCount = 2;
  ResetDealCounters(g);
  EXPECT_EQ(g.HandCount3, 0);
  EXPECT_EQ(g.WonIdCount1, 0);
  EXPECT_EQ(g.TrickIdCount, 0);
  EXPECT_EQ(&g.WonPileOf(2), &g.WonPile2);
  EXPECT_THROW(g.HandOf(4), std::out_of_range);
}

}  // namespace
}  // namespace zandivar
