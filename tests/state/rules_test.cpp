#include "state/rules.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_platform.h"
#include "state/card_tables.h"
#include "support/card_names.h"

namespace zandivar {
namespace {

struct Rules : ::testing::Test {
  HeadlessPlatform sys{3};
  Game g{sys};

  void SetUp() override { SetCardFileNames(g); }

  // Puts the cards on the table in the order played.
  void Table(std::initializer_list<const char*> cards) {
    g.TrickCount = 0;
    for (const char* name : cards) g.TrickCards[g.TrickCount++].CardIndex = CardId(name);
  }
};

TEST(DealKinds, FollowTheMatchInThrees) {
  using enum DealKind;
  const DealKind kinds[12] = {TurnedTrumps, TurnedTrumps, TurnedTrumps, NamedTrumps,
                              NamedTrumps,  NamedTrumps,  NoTrumps,     NoTrumps,
                              NoTrumps,     Nullo,        Nullo,        Nullo};
  for (int deal = 1; deal <= 12; ++deal) EXPECT_EQ(KindOfDeal(deal), kinds[deal - 1]) << deal;
  // The statistics index their four records by kind: any number must land on one.
  EXPECT_EQ(KindOfDeal(0), TurnedTrumps);
  EXPECT_EQ(KindOfDeal(-5), TurnedTrumps);
  EXPECT_EQ(KindOfDeal(13), Nullo);
}

TEST_F(Rules, CardStrengthIsTheRankWithTheAceHighInEverySuit) {
  const char* const ranks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  for (const char* suit : {"C", "D", "H", "S"}) {
    for (int r = 0; r < 13; ++r)
      EXPECT_EQ(CardStrength(g, CardId(std::string(ranks[r]) + suit)), r) << ranks[r] << suit;
  }
}

TEST_F(Rules, TheHighestTrumpElseTheHighestOfTheLedSuitTakesTheTrick) {
  // Trump deals here have spades as trumps; no-trumps and nullo deals none.
  struct Case {
    DealKind kind;
    const char* cards[3];
    int winningPos;
  } cases[] = {
      {DealKind::TurnedTrumps, {"5H", "2S", "KH"}, 1},  // the small trump beats the king
      {DealKind::NamedTrumps, {"5H", "2S", "KH"}, 1},
      {DealKind::NoTrumps, {"5H", "2S", "KH"}, 2},  // a spade is only a discard
      {DealKind::Nullo, {"5H", "2S", "KH"}, 2},
      {DealKind::TurnedTrumps, {"QH", "KS", "AS"}, 2},  // over-trumped
      {DealKind::NamedTrumps, {"5S", "KS", "QS"}, 1},   // trumps led
      {DealKind::NoTrumps, {"QH", "KS", "AS"}, 0},      // off-suit aces never win
      {DealKind::Nullo, {"2D", "AD", "KD"}, 1},
      {DealKind::TurnedTrumps, {"AH", "2C", "KC"}, 0},
  };
  for (const Case& c : cases) {
    g.TrumpSuit = c.kind <= DealKind::NamedTrumps ? 3 : kNoTrumps;
    Table({c.cards[0], c.cards[1], c.cards[2]});
    EXPECT_EQ(WinningTrickPos(g), c.winningPos)
        << c.cards[0] << " " << c.cards[1] << " " << c.cards[2] << ", kind "
        << static_cast<int>(c.kind);
  }
  // A trick of the led card alone is the leader's.
  Table({"2H"});
  EXPECT_EQ(WinningTrickPos(g), 0);
}

TEST_F(Rules, OnlyCardsStillInTheHandHoldASuit) {
  g.HandSize = 13;
  g.HandOne[0].CardIndex = CardId("7H");
  g.HandOne[0].InUse = true;
  g.HandOne[1].CardIndex = CardId("QC");  // played: its place keeps the card, not in use
  EXPECT_TRUE(SeatHoldsSuit(g, 1, 1));
  EXPECT_FALSE(SeatHoldsSuit(g, 1, 0));
  g.HandTwo[0].CardIndex = CardId("2C");
  g.HandTwo[0].InUse = true;
  EXPECT_TRUE(SeatHoldsSuit(g, 2, 0));  // each seat its own hand
  EXPECT_FALSE(SeatHoldsSuit(g, 2, 1));
}

}  // namespace
}  // namespace zandivar
