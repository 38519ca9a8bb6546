#include <vector>

#include "flow/contract_exchange.h"
#include "flow/exchange_discards.h"
#include "flow/mouse_moves.h"
#include "flow_table.h"

namespace zandivar {
namespace {

using Exchange = FlowTable;

TEST_F(Exchange, QuotasByDealAndSeat) {
  struct Case {
    int deal, first;
    int quota[3];
  } cases[] = {{10, 0, {4, 3, 6}},  // FirstPlayer 4, seat 2 6, the dealer (seat 1) 3
               {1, 0, {4, 6, 3}},  {5, 1, {3, 4, 6}}, {9, 2, {6, 3, 4}},
               {12, 2, {3, 6, 4}}, {11, 1, {6, 4, 3}}};
  for (const Case& c : cases) {
    g.DealNumber = c.deal;
    g.FirstPlayer = c.first;
    SetQuotas(g);
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(g.Players[s].Quota, c.quota[s]) << "deal " << c.deal << " seat " << s;
  }
}

TEST_F(Exchange, FirstFreeEntryFillsGapsFromTheLeft) {
  for (int i = 0; i < 13; ++i) g.HandOne[i].InUse = true;
  EXPECT_EQ(FirstFreeEntry(g, 1), 0);  // a full hand: 0
  g.HandOne[9].InUse = g.HandOne[3].InUse = g.HandOne[11].InUse = false;
  EXPECT_EQ(FirstFreeEntry(g, 1), 3);
  Card drawn;
  drawn.CardIndex = 17;
  g.HandCount1 = 10;
  PutCardInHandSlot(g, drawn, 1, FirstFreeEntry(g, 1));
  EXPECT_TRUE(g.HandOne[3].InUse);
  EXPECT_FALSE(g.HandOne[3].FaceUp);
  EXPECT_EQ(g.DealtIds1[10], 17);
  EXPECT_EQ(g.HandCount1, 11);
  EXPECT_EQ(FirstFreeEntry(g, 1), 9);
}

TEST_F(Exchange, SelectionLimits) {
  for (int i = 0; i < 13; ++i) g.HandHuman[i].InUse = true;
  g.DeckPos = 39;  // 13 talon cards
  for (int i = 0; i < 12; ++i) g.HandHuman[i].Selected = true;
  EXPECT_TRUE(MaySelectDiscard(g));
  g.HandHuman[12].Selected = true;
  EXPECT_FALSE(MaySelectDiscard(g));  // never a fourteenth
  for (int i = 0; i < 13; ++i) g.HandHuman[i].Selected = i < 3;
  g.DeckPos = 49;  // three cards left
  EXPECT_FALSE(MaySelectDiscard(g));
  g.HandHuman[2].Selected = false;
  EXPECT_TRUE(MaySelectDiscard(g));
  g.DeckPos = 52;
  for (auto& c : g.HandHuman) c.Selected = false;
  EXPECT_FALSE(MaySelectDiscard(g));
}

// The human deals deal 1 (FirstPlayer 2): it exchanges first, discards the
// whole hand, and with the talon empty trick play starts without the others.
TEST_F(Exchange, DealerThatEmptiesTheTalonEndsTheExchange) {
  Redeal(1, 2);
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  EXPECT_EQ(g.ActivePlayer, 0);
  std::vector<int> talon;
  for (int i = 39; i < 52; ++i) talon.push_back(g.Deck[i].CardIndex);
  for (int i = 0; i < 13; ++i) {
    Click(static_cast<int>(g.HandHuman[i].XPos) + 2, 500);
    ASSERT_TRUE(g.HandHuman[i].Selected);
  }
  EXPECT_EQ(CountSelected(g), 13);
  sys.SetCursor(700, 300);  // off the cards: confirm
  sys.SetButton(1, true);
  m.Frame();
  sys.SetButton(1, false);
  EXPECT_TRUE(g.HumanInputLocked);
  EXPECT_EQ(g.DiscardClickResult, -1);
  EXPECT_EQ(g.Players[0].DiscardTotal, 13);
  for (int i = 0; i < 13; ++i) {
    EXPECT_FALSE(g.HandHuman[i].Selected);
    EXPECT_TRUE(g.HandHuman[i].Moving);
    EXPECT_FALSE(g.HandHuman[i].FaceUp);  // discards travel face down
  }
  ASSERT_TRUE(RunToState(kStateRefillCards));
  EXPECT_EQ(g.DiscardCount, 13);
  EXPECT_EQ(g.HandCount0, 0);
  EXPECT_FALSE(g.WaitingForHuman);
  ASSERT_TRUE(RunUntil([](const Game& x) { return x.GameState != kStateRefillCards; }));
  EXPECT_EQ(g.GameState, kStateNormalPlay);
  EXPECT_EQ(g.DeckPos, 52);
  EXPECT_TRUE(g.Players[0].ExchangeDone);
  EXPECT_FALSE(g.Players[1].ExchangeDone);
  EXPECT_FALSE(g.Players[2].ExchangeDone);
  EXPECT_EQ(g.ActivePlayer, 0);  // FirstPlayer + 1: seat 2 leads at the next step
  for (int i = 0; i < 13; ++i) EXPECT_EQ(g.HandHuman[i].CardIndex, talon[static_cast<size_t>(i)]);
  EXPECT_EQ(g.Players[2].Quota + g.Players[1].Quota + g.Players[0].Quota, 13);
  ExpectRulesKept();
}

// Refilled cards go into the gaps the discards left, from the left, in talon
// order; then FirstPlayer exchanges.
TEST_F(Exchange, HumanDiscardsAreReplacedInTheirPlaces) {
  Redeal(8, 2);  // the human deals and exchanges first
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  const int picks[] = {9, 2, 5};
  for (int i : picks) {
    Click(static_cast<int>(g.HandHuman[i].XPos) + 3, 440);
    ASSERT_TRUE(g.HandHuman[i].Selected);
  }
  // Unselect 5 with a right click on its resting place, then confirm.
  Click(g.HandHuman[5].HomeX + 3, 440, 1);
  EXPECT_FALSE(g.HandHuman[5].Selected);
  EXPECT_EQ(g.DiscardClickResult, 5);
  EXPECT_FALSE(g.HumanInputLocked);
  EXPECT_TRUE(g.HandHuman[9].Selected);
  Click(700, 300, 1);
  EXPECT_TRUE(g.HumanInputLocked);
  ASSERT_TRUE(RunUntil([](const Game& x) { return x.Players[0].ExchangeDone; }));
  EXPECT_EQ(g.HandHuman[2].CardIndex, g.Deck[39].CardIndex);
  EXPECT_EQ(g.HandHuman[9].CardIndex, g.Deck[40].CardIndex);
  EXPECT_TRUE(g.HandHuman[2].FaceUp);
  EXPECT_EQ(g.DeckPos, 41);
  EXPECT_EQ(g.DiscardCount, 2);
  EXPECT_EQ(g.ActivePlayer, 2);
  EXPECT_EQ(g.GameState, kStateSelectDiscard);
  ExpectRulesKept();
}

TEST_F(Exchange, RightClickOffTheCardsWithNothingSelectedPasses) {
  Redeal(8, 0);  // the dealer, seat 1, exchanges first; the human second
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  const int deckPos = g.DeckPos;
  sys.SetCursor(700, 300);
  sys.SetButton(1, true);
  m.Frame();
  sys.SetButton(1, false);
  EXPECT_EQ(g.DiscardClickResult, -1);
  EXPECT_TRUE(g.Players[0].ExchangeDone);
  EXPECT_TRUE(g.HumanActed);
  EXPECT_TRUE(g.HumanInputLocked);
  EXPECT_FALSE(g.WaitingForHuman);
  EXPECT_EQ(g.DeckPos, deckPos);
  if (deckPos < 52) {
    EXPECT_EQ(g.ActivePlayer, 2);  // FirstPlayer - 1 exchanges last
    EXPECT_EQ(g.GameState, kStateSelectDiscard);
  } else {
    EXPECT_EQ(g.GameState, kStateNormalPlay);
  }
  ExpectRulesKept();
}

TEST_F(Exchange, MenuOffersTheFourSuits) {
  for (auto& b : g.MenuButtons) b.Shown = false;
  ShowContractMenu(g);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(g.MenuButtons[k].Shown, k < 4) << k;
}

}  // namespace
}  // namespace zandivar
