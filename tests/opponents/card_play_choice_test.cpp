#include "opponents/card_play_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "position_fixture.h"

namespace zandivar {
namespace {

TEST(CardPlayChoice, MasterLeadsScoreTheirBaseValue) {
  // Hearts trumps; the ace and king are the only spades, three low hearts.
  Position p("hand: AS KS 7H 5H 2H 9D 4C; trumps: H");
  const std::array<CardEval, 16> e = EvaluateCards(p.g, p.count, p.hand);
  EXPECT_FLOAT_EQ(e[p.At("AS")].Base, 13.1f);
  EXPECT_FLOAT_EQ(e[p.At("AS")].Score, 13.1f);
  EXPECT_FLOAT_EQ(e[p.At("KS")].Base, 12.1f);
  EXPECT_FLOAT_EQ(e[p.At("KS")].Score, 12.1f);
  // Not masters: minus their base value, a trump 8 worse.
  EXPECT_FLOAT_EQ(e[p.At("7H")].Score, -7.2f - 8.0f);
  EXPECT_EQ(e[p.At("7H")].TrumpWeight, 1);
  EXPECT_FLOAT_EQ(e[p.At("9D")].Score, -7.0f);
  EXPECT_FLOAT_EQ(e[p.At("4C")].Score, -2.0f);
  EXPECT_EQ(p.Name(ChooseCard(p.g, p.count, p.hand)), "AS");

  // With the ace among the hearts the trump master is led: 14.2 + 8.
  Position q("hand: AS KS AH 5H 2H 9D 4C; trumps: H");
  const std::array<CardEval, 16> f = EvaluateCards(q.g, q.count, q.hand);
  EXPECT_FLOAT_EQ(f[q.At("AH")].Base, 14.2f);
  EXPECT_FLOAT_EQ(f[q.At("AH")].Score, 22.2f);
  EXPECT_EQ(q.Name(ChooseCard(q.g, q.count, q.hand)), "AH");
}

TEST(CardPlayChoice, ChosenCards) {
  struct Case {
    const char* deal;
    const char* card;
  } cases[] = {
      // Leading without a safe master: lowest base value, a trump 8 worse.
      {"hand: KD 2H 2C; trumps: H", "2C"},
      // A master of a suit an opponent is out of is not led while trumps are out.
      {"hand: AS 3C; trumps: H; void: 2S", "3C"},
      // Second hand: the winning master of highest base value.
      {"table: 5H; hand: AH 9H 2H", "AH"},
      // Third hand: the winning card of lowest base value.
      {"table: 5H 3H; hand: AH 9H 2H", "9H"},
      // Cannot win: the lowest card of the suit.
      {"table: AH; hand: 9H 2H 5C", "2H"},
      // Out of the suit: the trump takes the trick.
      {"trumps: S; table: AH; hand: AD 2S", "2S"},
      // A trump on a plain lead scores even when a higher trump lies there already.
      {"trumps: S; table: 5H KS; hand: 3D 2S", "2S"},
      // Bound to follow: the lone low heart, not the winning trump.
      {"trumps: S; table: AH; hand: AS AD 2H", "2H"},
      // Nullo.
      {"trumps: nullo; hand: KD 7H 2C", "2C"},
      {"trumps: nullo; table: 5D; hand: KD 2D 9C", "2D"},
      {"trumps: nullo; table: QD; hand: 2D JD", "JD"},     // losing card of highest base
      {"trumps: nullo; table: 2D; hand: KD 5D", "5D"},     // all win: lowest base
      {"trumps: nullo; table: 5D 3D; hand: KD 2D", "2D"},  // third hand keeps the king
      {"trumps: nullo; table: 5D 3D; hand: 9D KD", "KD"},  // all win: highest base
      // Equal best scores: the card nearer the start of the hand.
      {"hand: 7C 7D", "7C"},
      {"hand: 7D 7C", "7D"},
  };
  for (const Case& c : cases) {
    Position p(c.deal);
    EXPECT_EQ(p.Name(ChooseCard(p.g, p.count, p.hand)), c.card) << c.deal;
  }
}

TEST(CardPlayChoice, NulloThirdHandScores) {
  Position p("trumps: nullo; table: 5D 3D; hand: KD 2D");
  const std::array<CardEval, 16> e = EvaluateCards(p.g, p.count, p.hand);
  EXPECT_TRUE(e[p.At("KD")].WinsTrick);
  EXPECT_FALSE(e[p.At("2D")].WinsTrick);
  EXPECT_FLOAT_EQ(e[p.At("2D")].Score, 3.3f);
  EXPECT_FLOAT_EQ(e[p.At("KD")].Score, 14.3f - 1000.0f);
}

TEST(CardPlayChoice, FollowSuitPushesOtherCardsDown) {
  Position p("trumps: S; table: AH; hand: AS 2H AD");
  const std::array<CardEval, 16> e = EvaluateCards(p.g, p.count, p.hand);
  EXPECT_EQ(e[p.At("AS")].Score, -8000.0f);
  EXPECT_EQ(e[p.At("AD")].Score, -8000.0f);
  EXPECT_GT(e[p.At("2H")].Score, -1100.0f);

  Position q("trumps: S; table: AH; hand: AS AD");
  for (const CardEval& x : EvaluateCards(q.g, q.count, q.hand)) EXPECT_GT(x.Score, -8000.0f);
}

TEST(CardPlayChoice, FailureToFollowMarksTheSeatVoid) {
  Position p("seat: 2; trumps: S; table: AH; hand: AD 2S");
  EXPECT_EQ(p.Name(PlayComputerCard(p.g, 2)), "2S");
  EXPECT_FALSE(p.g.Players[2].SuitHeld[1]);
  EXPECT_TRUE(p.g.Players[2].SuitHeld[3]);
  EXPECT_TRUE(p.g.Players[1].SuitHeld[1]);

  Position follow("seat: 2; trumps: S; table: AH; hand: AD 2H");
  EXPECT_EQ(follow.Name(PlayComputerCard(follow.g, 2)), "2H");
  for (bool held : follow.g.Players[2].SuitHeld) EXPECT_TRUE(held);

  Position lead("seat: 2; trumps: S; hand: AD 2H");
  PlayComputerCard(lead.g, 2);
  for (bool held : lead.g.Players[2].SuitHeld) EXPECT_TRUE(held);
}

TEST(CardPlayChoice, PlayComputerCardReadsTheSeatsHeldCards) {
  Position p("seat: 1; hand: 2C; hand2: AS");
  EXPECT_EQ(p.Name(PlayComputerCard(p.g, 1)), "2C");
  p.g.ActivePlayer = 2;
  EXPECT_EQ(p.Name(PlayComputerCard(p.g, 2)), "AS");
  EXPECT_EQ(PlayComputerCard(p.g, 0), -1);
  Position empty("seat: 1");
  EXPECT_EQ(PlayComputerCard(empty.g, 1), -1);
}

}  // namespace
}  // namespace zandivar
