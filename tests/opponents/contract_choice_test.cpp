#include "opponents/contract_choice.h"

#include <gtest/gtest.h>

#include "position_fixture.h"

namespace zandivar {
namespace {

TEST(ContractChoice, SuitValuationsUnderEachCandidateTrump) {
  // Entries 0..3: the hand valued with clubs, hearts, diamonds, spades as trumps.
  struct Case {
    const char* hand;
    float clubs, hearts, diamonds, spades;
  } cases[] = {
      // Ace, king, queen: 300 as trumps, 100 + 60 + 36 as a side suit.
      {"AH KH QH", 196, 300, 196, 196},
      // A lone king: the missing ace lowers the weight to 75 in trumps, 33 beside.
      {"KS", 33, 33, 33, 75},
      {"AH KH QH KS", 196 + 33, 300 + 33, 196 + 33, 196 + 75},
      // A gap below the ace: 100 + 75 as trumps, 100 + 60 x 0.33 beside.
      {"AD QD", 119.8f, 119.8f, 175, 119.8f},
  };
  for (const Case& c : cases) {
    Position p(std::string("hand: ") + c.hand);
    const std::array<float, 6> v = ContractValuations(p.g, p.count, p.hand);
    EXPECT_FLOAT_EQ(v[0], c.clubs) << c.hand;
    EXPECT_FLOAT_EQ(v[1], c.hearts) << c.hand;
    EXPECT_FLOAT_EQ(v[2], c.diamonds) << c.hand;
    EXPECT_FLOAT_EQ(v[3], c.spades) << c.hand;
    EXPECT_EQ(v[4], 0.0f) << c.hand;
  }
}

TEST(ContractChoice, NamesTheBestSuitNotYetUsed) {
  // Clubs and hearts are held alike, so their valuations tie exactly.
  const char* deal = "hand: AC KC 9C 4C AH KH 9H 4H 2D 5D 3S 7S 8S";
  struct Case {
    const char* used;
    int contract;
  } cases[] = {
      {"", 0},           // a tie goes to the lower suit code
      {"0", 1},          // clubs used: its twin hearts
      {"0 1 3", 2},      // only diamonds left among the suits
      {"0 1 2 3", 4},    // every suit used: no trumps
      {"0 1 2 3 4", 0},  // everything used: the best valuation regardless
  };
  for (const Case& c : cases) {
    Position p(std::string(deal) + "; used: " + c.used);
    const std::array<float, 6> v = ContractValuations(p.g, p.count, p.hand);
    ASSERT_EQ(v[0], v[1]);
    ASSERT_GT(v[0], v[2]);
    ASSERT_GT(v[0], v[3]);
    const int chosen = ChooseContract(p.g, 1);
    EXPECT_EQ(chosen, c.contract) << "used: " << c.used;
    EXPECT_EQ(p.g.Contract, c.contract) << "used: " << c.used;
    EXPECT_EQ(p.g.TrumpSuit, c.contract) << "used: " << c.used;
  }
}

TEST(ContractChoice, ReadsTheDecidingSeatsOwnCards) {
  Position p("seat: 2; hand: AS KS QS JS 3C; hand1: AH KH QH JH 10H 9H");
  EXPECT_EQ(ChooseContract(p.g, 2), 3);
}

TEST(ContractChoice, HoldsCardLooksOnlyAtTheCardsHeld) {
  // The empty entries past the count read as CardIndex 0, the ace of clubs.
  Position p("hand: KS");
  EXPECT_TRUE(HoldsCard(p.g, 11, 3, p.count, p.hand));
  EXPECT_FALSE(HoldsCard(p.g, 12, 3, p.count, p.hand));
  EXPECT_FALSE(HoldsCard(p.g, 12, 0, p.count, p.hand));
}

}  // namespace
}  // namespace zandivar
