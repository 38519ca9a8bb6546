#include "opponents/discard_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "position_fixture.h"

namespace zandivar {
namespace {

std::vector<int> Discards(const Position& p, int seat) {
  const PlayerRecord& r = p.g.Players[seat];
  return std::vector<int>(r.DiscardIds, r.DiscardIds + r.DiscardTotal);
}

TEST(DiscardChoice, KeepValuesOfKingTenFour) {
  Position p("hand: KC 10C 4C AH; trumps: H");
  const std::array<float, 16> keep = KeepValues(p.g, p.count, p.hand);
  EXPECT_FLOAT_EQ(keep[p.At("KC")], 40.0f);                        // ace missing
  EXPECT_FLOAT_EQ(keep[p.At("10C")], 40.0f * 0.8f * 0.4f * 0.4f);  // 5.12
  EXPECT_FLOAT_EQ(keep[p.At("4C")], 5.12f * 0.8f * 0.4f * 0.4f * 0.4f * 0.4f * 0.4f);  // 0.042
  EXPECT_FLOAT_EQ(keep[p.At("AH")], 50000.0f);
}

TEST(DiscardChoice, KeepValuesOfAcesKingsAndLowTrumps) {
  struct Case {
    const char* deal;
    const char* card;
    float keep;
  } cases[] = {
      {"hand: AD; trumps: H", "AD", 100},
      {"hand: AD KD; trumps: H", "KD", 80},
      {"hand: KD; trumps: H", "KD", 40},
      {"hand: 5H; trumps: H", "5H", 13.1072f},  // nine higher trumps missing
      {"hand: 6H; trumps: H", "6H", 32.768f},
      {"hand: 5H; trumps: none", "5H", 0.0262144f},
  };
  for (const Case& c : cases) {
    Position p(c.deal);
    EXPECT_FLOAT_EQ(KeepValues(p.g, p.count, p.hand)[p.At(c.card)], c.keep) << c.deal;
  }
}

TEST(DiscardChoice, ChoosesByDealKind) {
  const std::string hand = "hand: KC 10C 4C AH KH QH JH 10H 9H AS AD KD QD";
  struct Case {
    std::string deal;
    std::vector<std::string> discards;
  } cases[] = {
      // Trump deal: everything under 15, weakest first.
      {hand + "; trumps: H", {"4C", "10C"}},
      // No trumps: only what falls under 2.0.
      {hand + "; trumps: none", {"4C"}},
      // Nullo: strongest first, later position on equal values, 1.8 and less stay.
      {hand + "; trumps: nullo",
       {"AD", "AS", "AH", "KD", "KH", "QD", "QH", "JH", "10H", "KC", "9H", "10C"}},
      // Low trumps go in a trump deal only when most higher trumps are missing.
      {"hand: 5H AC AD; trumps: H", {"5H"}},
      {"hand: 6H 5H AC; trumps: H", {}},
      // Three cards left to draw: at most three; of equal values the later first.
      {"hand: 2C 3C 4D 5D 2S 3S AH; trumps: H; deckpos: 49", {"2S", "2C", "3S"}},
      {"hand: 2C 3C 4D 5D 2S 3S AH; trumps: H; deckpos: 52", {}},
      // Nothing under the threshold: the seat keeps its hand.
      {"hand: AC AD AS AH KH; trumps: H", {}},
      // A hand shorter than HandSize offers no empty entries.
      {"hand: AS AH; trumps: H", {}},
      {"hand: 2C; trumps: nullo", {}},
  };
  for (const Case& c : cases) {
    Position p(c.deal);
    ChooseDiscards(p.g, 1);
    EXPECT_EQ(p.Names(Discards(p, 1)), c.discards) << c.deal;
  }
}

TEST(DiscardChoice, MaxDiscardsFollowsTheCardsLeft) {
  for (auto [deckPos, max] :
       std::initializer_list<std::pair<int, int>>{{39, 13}, {45, 7}, {49, 3}, {52, 0}, {30, 13}}) {
    Position p("deckpos: " + std::to_string(deckPos));
    EXPECT_EQ(MaxDiscards(p.g), max) << deckPos;
  }
}

TEST(DiscardChoice, RecordsSlotsIdsAndOwnDiscardsOfTheSeat) {
  Position p("seat: 2; hand: AH 2C KH 3D 4S; trumps: H; discards2: 9S 9D 9C 9H");
  ChooseDiscards(p.g, 2);
  const PlayerRecord& r = p.g.Players[2];
  ASSERT_EQ(r.DiscardTotal, 3);
  // Weakest first; each slot names the seat's hand entry.
  for (int i = 0; i < r.DiscardTotal; ++i) {
    EXPECT_EQ(r.DiscardIds[i], p.g.HandTwo[r.DiscardSlots[i]].CardIndex);
    EXPECT_EQ(r.OwnDiscards[i], r.DiscardIds[i]);
  }
  EXPECT_EQ(r.OwnDiscardCount, 3);
  EXPECT_EQ(p.Names(Discards(p, 2)), (std::vector<std::string>{"2C", "3D", "4S"}));
  EXPECT_EQ(p.g.Players[1].DiscardTotal, 0);
}

}  // namespace
}  // namespace zandivar
