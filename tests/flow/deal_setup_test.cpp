/*
 * Checks how a deal is prepared and dealt: the shuffle, the turned card, the order in which talon
 * and hands fill up, the pauses between phases, and the reset at a new match. Tests that need a
 * deal call Redeal, which runs SetUpDeal but no frame, so the table can be read before anything
 * moves. They then step frames until a state or predicate holds and inspect the same Game. The
 * deck order has to be copied before the first frame, because the talon is later written back into
 * Deck.
 */
#include <algorithm>
#include <array>

#include "flow/contract_exchange.h"
#include "flow_table.h"
#include "state/game_state.h"

namespace zandivar {
namespace {

using DealSetUp = FlowTable;

// Returns a copy, so a test can compare the dealt hands with the order that held before dealing
// changed Deck.
std::array<int, 52> DeckOrder(const Game& g) {
  std::array<int, 52> d{};
  for (int i = 0; i < 52; ++i) d[i] = g.Deck[i].CardIndex;
  return d;
}

// 39 is thirteen cards for each of three seats; the talon is not in this count. Either state may
// follow the dealing, depending on the deal number, so both are accepted.
bool DealingDone(const Game& x) {
  return x.CardsDealt == 39 && !AnyCardMoving(x) &&
         (x.GameState == kStateSelectDiscard || x.GameState == kStateAnnounceContract);
}

// The deck is dealt one card to the talon, then one each to FirstPlayer,
// FirstPlayer - 1 and the dealer, thirteen times; the talon lands in Deck 39..51.
TEST_F(DealSetUp, DealsTalonThenSeatsInPlayOrder) {
  // The deals cover a turned trump (1, 2), a named trump (4) and the two later contracts (8, 11),
  // and between them each seat is FirstPlayer at least once.
  struct Case {
    int deal, first;
  } cases[] = {{1, 0}, {2, 2}, {4, 1}, {8, 0}, {11, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "deal " << c.deal << ", first player " << c.first);
    Redeal(c.deal, c.first);
    std::array<int, 52> deck = DeckOrder(g);
    const int turned = deck[0];
    // The card that was last in the deck takes place 0 and so becomes the first talon card.
    if (c.deal <= 3) std::swap(deck[0], deck[51]);  // the turned card goes to the bottom
    ASSERT_TRUE(RunUntil(DealingDone));

    // With FirstPlayer 2 the dealer is seat 0 and the order is 2, 1, 0: stepping down twice gives
    // the same seat as stepping up once.
    const int dealer = (c.first + 1) % 3;
    const int order[3] = {c.first, SeatBelow(c.first), SeatBelow(SeatBelow(c.first))};
    EXPECT_EQ(order[2], dealer);
    for (int k = 0; k < 13; ++k) {
      // Each round uses four deck places. Round 2 takes place 8 for the talon and 9, 10 and 11 for
      // the seats.
      EXPECT_EQ(g.Deck[39 + k].CardIndex, deck[4 * k]) << "talon card " << k;
      for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(g.HandOf(order[s])[k].CardIndex, deck[4 * k + 1 + s]) << "seat " << order[s];
        EXPECT_EQ(g.DealtIdsOf(order[s])[k], deck[4 * k + 1 + s]);
      }
    }
    // The undealt cards are the thirteen from DeckPos on; they rest in Deck, not in the Talon
    // pile.
    EXPECT_EQ(g.DeckPos, 39);
    EXPECT_EQ(g.TalonCount, 0);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(g.HandCountOf(s), 13);
    for (int k = 0; k < 13; ++k) {
      EXPECT_TRUE(g.HandHuman[k].FaceUp);
      EXPECT_FALSE(g.HandOne[k].FaceUp);
    }
    // Deals 4 to 6 have no check here, as their trump is not named yet when the dealing ends.
    if (c.deal <= 3) {
      EXPECT_EQ(g.TrumpSuit, g.CardSuit[turned]);
      EXPECT_EQ(g.Contract, g.TrumpSuit);
      // The dealer's last card comes from place 4 * 12 + 1 + 2 = 51, where the turned card was
      // put.
      EXPECT_EQ(g.HandOf(dealer)[12].CardIndex, turned) << "the turned card is the dealer's last";
    } else if (c.deal >= 7) {
      // The suits are 0 to 3, so 4 matches no card's suit.
      EXPECT_EQ(g.TrumpSuit, 4);
      EXPECT_EQ(g.Contract, c.deal <= 9 ? 4 : 5);
    }
    EXPECT_EQ(g.GameState,
              c.deal >= 4 && c.deal <= 6 ? kStateAnnounceContract : kStateSelectDiscard);
    // The exchange starts with the dealer; in deals 4-6 the contract step steps
    // ActivePlayer down to the dealer first.
    EXPECT_EQ(g.ActivePlayer, c.deal >= 4 && c.deal <= 6 ? SeatAbove(dealer) : dealer);
  }
  ExpectRulesKept();
}

TEST_F(DealSetUp, TurnedTrumpRestsBelowTheDeckAndPausesBeforeDealing) {
  Redeal(2, 1);
  const int turned = g.Deck[0].CardIndex;
  m.Frame();  // first frame of "DUMMY INITIAL DELAY"
  EXPECT_EQ(g.GameState, kStateDummyInitialDelay);
  m.Frame();
  EXPECT_EQ(g.GameState, kStatePaused);
  // StateBeforeDelay is the state the game returns to when the pause is over.
  EXPECT_EQ(g.StateBeforeDelay, kStateBriscolaCard);
  EXPECT_EQ(g.DelayLength, 800);
  ASSERT_TRUE(RunToState(kStateBriscolaCardUnder));
  // The card has its new deck place as soon as this state begins; its position on screen is
  // checked only after the next pause starts, when it has travelled there.
  EXPECT_EQ(g.Deck[51].CardIndex, turned);
  EXPECT_TRUE(g.Deck[51].FaceUp);
  EXPECT_EQ(g.TrumpRestY, g.TrumpCardY + 60);
  ASSERT_TRUE(RunUntil([](const Game& x) { return x.GameState == kStatePaused; }));
  EXPECT_EQ(g.StateBeforeDelay, kStateDealingTalon);
  EXPECT_EQ(g.DelayLength, 1400);
  // A moving card stops within 8 pixels of its target and is not snapped to it, hence the
  // tolerance.
  EXPECT_NEAR(g.Deck[51].XPos, g.TrumpRestX, 8);
  EXPECT_NEAR(g.Deck[51].YPos, g.TrumpRestY, 8);
  ExpectRulesKept();
}

TEST_F(DealSetUp, DealFourStartsWithTheTalonAfterThePause) {
  Redeal(4, 0);
  m.Frame();
  m.Frame();
  EXPECT_EQ(g.GameState, kStatePaused);
  // With no turned card in deal 4, the first pause leads straight to the talon.
  EXPECT_EQ(g.StateBeforeDelay, kStateDealingTalon);
  const int64_t end = g.DelayStart + g.DelayLength;
  ASSERT_TRUE(RunUntil([](const Game& x) { return x.GameState != kStatePaused; }));
  EXPECT_GT(sys.GetTickCount(), end);
  EXPECT_EQ(g.GameState, kStateDealingTalon);
  EXPECT_TRUE(g.DelayDone);
}

TEST_F(DealSetUp, ResetsTheTableAndPlaysTheShuffle) {
  // The sound log keeps growing, so the count from before Redeal shows that a new entry was added.
  const size_t sounds = sys.Sounds().size();
  Redeal(3, 2);
  ASSERT_GT(sys.Sounds().size(), sounds);
  EXPECT_EQ(sys.Sounds().back().Path, "SHUFFLE.WAV");
  EXPECT_EQ(g.GameState, kStateDummyInitialDelay);
  EXPECT_EQ(g.DeckPos, 0);
  EXPECT_EQ(g.ActivePlayer, 2);
  // DealOrder runs upward from FirstPlayer (2, 0, 1), while the cards are dealt downward (2, 1,
  // 0).
  EXPECT_EQ((std::array<int, 3>{g.DealOrder[0], g.DealOrder[1], g.DealOrder[2]}),
            (std::array<int, 3>{2, 0, 1}));
  std::array<int, 52> deck = DeckOrder(g);
  // Sorted ids equal to 0..51 prove that no card is missing or doubled.
  std::sort(deck.begin(), deck.end());
  for (int i = 0; i < 52; ++i) EXPECT_EQ(deck[i], i);
  EXPECT_EQ(g.DeckX, g.DeckXChoices[0]);  // the dealer is seat 0
  for (int i = 0; i < 13; ++i) {
    EXPECT_FALSE(g.HandHuman[i].InUse);
    EXPECT_EQ(g.HandHuman[i].HomeX, 190 + 28 * i);
  }
  // The visible top of the deck: eight cards one pixel apart, the next card on
  // the right, the turned card's place (51) left alone in deals 1-3.
  for (int i = 0; i <= 7; ++i) {
    EXPECT_TRUE(g.Deck[i].InUse);
    EXPECT_EQ(g.Deck[i].XPos, g.DeckX + 8 - i);
  }
  EXPECT_EQ(g.MenuButtons[3].Width, 270);
  EXPECT_EQ(g.MenuButtons[3].Height, 60);
  EXPECT_EQ(g.SeatBanners[0].YPos, 340);
  EXPECT_EQ(g.SeatBanners[2].XPos, 140);
  EXPECT_EQ(g.TableSlots[1].X, 426);
  EXPECT_EQ(g.TableSlots[1].Y, 113);
}

TEST_F(DealSetUp, FirstPlayerTurnsAndANewMatchClearsTheScores) {
  Redeal(12, 1);
  // The values below are made non-zero so that the reset is visible.
  g.MatchOver = true;
  g.TotalScore0 = 3;
  g.TotalScore1 = -5;
  g.TotalScore2 = 2;
  g.ScoreRows = 4;
  g.DealsPlayed = 12;
  g.Players[0].ContractUsed[2] = true;
  g.Players[0].ContractUsed[4] = true;
  g.OpponentNameA = g.OpponentNameB = "????";
  m.Checker.Restart();
  SetUpDeal(g);
  EXPECT_EQ(g.DealNumber, 1);
  EXPECT_FALSE(g.MatchOver);
  EXPECT_EQ(g.TotalScore0 + g.TotalScore1 * 10 + g.TotalScore2 * 100, 0);
  EXPECT_EQ(g.ScoreRows, 0);
  EXPECT_EQ(g.DealsPlayed, 0);
  for (bool used : g.Players[0].ContractUsed) EXPECT_FALSE(used);
  EXPECT_NE(g.OpponentNameA, "????");
  EXPECT_NE(g.OpponentNameA, g.OpponentNameB);
  // FirstPlayer steps down by one at each set-up: 1 to 0 here, then 0 wraps to 2.
  EXPECT_EQ(g.FirstPlayer, 0);  // the rotation goes on across matches
  SetUpDeal(g);
  EXPECT_EQ(g.DealNumber, 2);
  EXPECT_EQ(g.FirstPlayer, 2);
}

TEST_F(DealSetUp, IncompleteShuffleIsReportedAndPlayGoesOn) {
  g.DeckCards = 50;  // two places stay undrawn
  Shuffle(g);
  ASSERT_EQ(sys.Messages().size(), 2u);
  EXPECT_EQ(sys.Messages()[0].Text, "Error in Shuffle");
  g.DeckCards = 52;
  Shuffle(g);
  // The log still holds the two earlier messages, so an unchanged count means the full shuffle
  // reported nothing.
  EXPECT_EQ(sys.Messages().size(), 2u);
}

}  // namespace
}  // namespace zandivar
