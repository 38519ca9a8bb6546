#include "opponents/hint_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opponents/card_play_choice.h"
#include "opponents/discard_choice.h"
#include "position_fixture.h"

namespace zandivar {
namespace {

// The hint is the computer's own choice for the human's seat: for each position
// the card (or discards) named, and the same as the choice routine gives.
TEST(HintChoice, CardToPlayIsTheComputersChoice) {
  struct Case {
    const char* deal;
    const char* card;
  } cases[] = {
      {"seat: 0; hand: AS KS 7H 5H 2H 9D 4C; trumps: H", "AS"},
      {"seat: 0; hand: KD 2H 2C; trumps: H", "2C"},
      // A master of a suit an opponent has shown void in is not led.
      {"seat: 0; hand: AS 3C; trumps: H; void: 2S", "3C"},
      {"seat: 0; table: 5H 3H; hand: AH 9H 2H", "9H"},
      {"seat: 0; trumps: S; table: AH; hand: AD 2S", "2S"},
      {"seat: 0; trumps: S; table: AH; hand: AS AD 2H", "2H"},
      {"seat: 0; trumps: nullo; table: QD; hand: 2D JD", "JD"},
      // The king is master once the ace has been seen in a won pile, or in the
      // human's own discards.
      {"seat: 0; hand: KS 4C; won1: AS 2D 3D", "KS"},
      {"seat: 0; hand: KS 4C; discards: AS", "KS"},
      {"seat: 0; hand: KS 4C", "4C"},
  };
  for (const Case& c : cases) {
    Position p(c.deal);
    const int entry = HintCard(p.g);
    ASSERT_GE(entry, 0) << c.deal;
    EXPECT_EQ(p.Name(p.g.HandHuman[entry].CardIndex), c.card) << c.deal;
    EXPECT_EQ(p.Name(ChooseCard(p.g, p.count, p.hand)), c.card) << c.deal;
  }
}

TEST(HintChoice, AnswersWithTheHandEntryAcrossGaps) {
  // The first two entries have been played: the hint names the entry in the hand.
  Position p("seat: 0; hand: 9C 8C KD 2H 2C; trumps: H");
  p.g.HandHuman[0].InUse = p.g.HandHuman[1].InUse = false;
  EXPECT_EQ(HintCard(p.g), 4);  // 2C
  Position empty("seat: 0; hand: 2C");
  empty.g.HandHuman[0].InUse = false;
  EXPECT_EQ(HintCard(empty.g), -1);
}

TEST(HintChoice, DiscardsAreTheComputersChoice) {
  const std::string hand = "seat: 0; hand: KC 10C 4C AH KH QH JH 10H 9H AS AD KD QD";
  struct Case {
    std::string deal;
    std::vector<std::string> discards;
  } cases[] = {
      {hand + "; trumps: H", {"4C", "10C"}},
      {hand + "; trumps: H; deckpos: 51", {"4C"}},  // one card left to draw
      {hand + "; trumps: nullo; deckpos: 50", {"AD", "AS"}},
      {"seat: 0; hand: AC AD AS AH KH; trumps: H", {}},  // keep the hand
  };
  for (const Case& c : cases) {
    Position p(c.deal);
    std::vector<std::string> hinted;
    for (int entry : HintDiscards(p.g)) hinted.push_back(p.Name(p.g.HandHuman[entry].CardIndex));
    EXPECT_EQ(hinted, c.discards) << c.deal;
    int slots[15] = {};
    const int n = ChooseDiscardPositions(p.g, p.count, p.hand, slots);
    std::vector<std::string> chosen;
    for (int k = 0; k < n; ++k) chosen.push_back(p.Name(p.hand[slots[k]].CardIndex));
    EXPECT_EQ(chosen, c.discards) << c.deal;
  }
}

}  // namespace
}  // namespace zandivar
