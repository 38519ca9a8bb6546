#include <memory>

#include "flow/contract_exchange.h"
#include "flow_table.h"
#include "platform/platform.h"

namespace zandivar {
namespace {

using Frame = FlowTable;

TEST_F(Frame, PTogglesOncePerPressAndFreezesTheGameButNotThePauseClock) {
  m.Frame();
  m.Frame();
  ASSERT_EQ(g.GameState, kStatePaused);  // the pause before the dealing
  const int64_t end = g.DelayStart + g.DelayLength;
  sys.SetKey(kKeyP, true);
  for (int i = 0; i < 5; ++i) m.Frame();  // held down: one toggle
  EXPECT_TRUE(g.GamePaused);
  sys.SetKey(kKeyP, false);
  m.Frame();
  EXPECT_TRUE(g.GamePaused);
  sys.AdvanceClock(2000);  // the pause runs out while the game is frozen
  for (int i = 0; i < 3; ++i) m.Frame();
  EXPECT_EQ(g.GameState, kStatePaused);
  EXPECT_GT(sys.GetTickCount(), end);
  EXPECT_EQ(g.DelayStart + g.DelayLength, end);  // the start is kept
  PressKey(kKeyP);
  EXPECT_FALSE(g.GamePaused);
  EXPECT_NE(g.GameState, kStatePaused);  // it ended on the first step
  ExpectRulesKept();                     // includes: nothing moved while paused
}

TEST_F(Frame, DrawingAndPresentOnlyWhenEnabled) {
  const int64_t presented = sys.FramesPresented();
  m.Frame();
  EXPECT_EQ(sys.FramesPresented(), presented);
  g.DrawingEnabled = true;
  m.Frame();
  EXPECT_EQ(sys.FramesPresented(), presented + 1);
  sys.SetKey(kKeyP, true);
  m.Frame();  // paused: nothing presented
  EXPECT_EQ(sys.FramesPresented(), presented + 1);
}

TEST_F(Frame, EscapeAndClosingTheWindowQuit) {
  sys.SetKey(kKeyP, true);
  m.Frame();  // even while paused
  ASSERT_TRUE(g.GamePaused);
  sys.SetKey(kKeyEscape, true);
  EXPECT_THROW(m.Frame(), ProgramExit);
  EXPECT_TRUE(sys.Released());

  MatchFixture other(3);
  other.Sys.RequestClose();
  EXPECT_THROW(other.Frame(), ProgramExit);
}

TEST_F(Frame, ClickOnTheScorePageStartsOneDealEvenWhilePaused) {
  g.GameState = kStateEndOfMatch;
  const int deal = g.DealNumber;
  sys.SetKey(kKeyP, true);
  m.Frame();
  sys.SetKey(kKeyP, false);
  ASSERT_TRUE(g.GamePaused);
  sys.SetButton(0, true);
  for (int i = 0; i < 4; ++i) m.Frame();  // held down
  EXPECT_EQ(g.DealNumber, deal + 1);
  EXPECT_EQ(g.GameState, kStateDummyInitialDelay);
}

// SDL keeps a tap (a press released before the next poll) for one poll. A
// tap that arrives after the frame's poll is read by the next frame's poll;
// drawing the cursor in between must not use it up.
TEST_F(Frame, ATapBetweenTheFramesPollAndTheCursorIsPickedByTheNextFrame) {
  g.DrawingEnabled = true;
  g.MouseImage = std::make_unique<Surface>(32, 32);  // the cursor is drawn
  g.GameState = kStateEndOfMatch;
  const int deal = g.DealNumber;
  sys.TapAfterNextPoll(0);
  m.Frame();
  EXPECT_EQ(g.DealNumber, deal);  // the frame's poll came before the tap
  m.Frame();
  EXPECT_EQ(g.DealNumber, deal + 1);
}

// The human's accepted card starts moving after the state step of the same
// frame, so it takes its first step in the next frame.
TEST_F(Frame, TheHumansCardStartsAfterTheStateStep) {
  Redeal(7, 0);
  ASSERT_TRUE(RunUntil([](const Game& x) {
    return x.GameState == kStateNormalPlay || (x.ActivePlayer == 0 && x.WaitingForHuman);
  }));
  if (g.GameState == kStateSelectDiscard) Click(700, 300, 1);  // pass
  ASSERT_TRUE(RunToHuman(kStateNormalPlay));
  ASSERT_EQ(g.TrickCount, 0);  // the human leads: any card
  const Card& c = g.HandHuman[12];
  const float x0 = c.XPos;
  sys.SetCursor(static_cast<int>(c.XPos) + 50, 500);
  sys.SetButton(0, true);
  m.Frame();
  EXPECT_TRUE(c.Moving);
  EXPECT_EQ(c.XPos, x0);
  EXPECT_TRUE(g.HumanInputLocked);
  m.Frame();  // still held: ignored, the card moves on
  EXPECT_NE(c.XPos, x0);
  sys.SetButton(0, false);
  ASSERT_TRUE(RunUntil([](const Game& x) { return x.CardsPlayed == 1; }));
  EXPECT_FALSE(g.WaitingForHuman);
  ExpectRulesKept();
}

// A click on a card while paused plays nothing, so the human's turn is not lost.
TEST_F(Frame, NoCardIsPickedWhilePaused) {
  Redeal(7, 0);
  ASSERT_TRUE(RunUntil([](const Game& x) {
    return x.GameState == kStateNormalPlay || (x.ActivePlayer == 0 && x.WaitingForHuman);
  }));
  if (g.GameState == kStateSelectDiscard) Click(700, 300, 1);
  ASSERT_TRUE(RunToHuman(kStateNormalPlay));
  PressKey(kKeyP);
  ASSERT_TRUE(g.GamePaused);
  Click(static_cast<int>(g.HandHuman[12].XPos) + 50, 500);
  EXPECT_FALSE(g.HumanInputLocked);
  PressKey(kKeyP);
  Click(static_cast<int>(g.HandHuman[12].XPos) + 50, 500);
  EXPECT_TRUE(g.HumanInputLocked);
  ASSERT_TRUE(RunUntil([](const Game& x) { return x.CardsPlayed == 1; }));
  ExpectRulesKept();
}

struct ContractMenu : FlowTable {
  // Deal 4 dealt by the human (FirstPlayer 2): the menu is open.
  void OpenMenu() {
    Redeal(4, 2);
    ASSERT_TRUE(RunToHuman(kStateAnnounceContract));
    ASSERT_TRUE(g.ContractMenuOpen);
  }
};

TEST_F(ContractMenu, OffersTheFourSuitsAndTakesAClickOnOne) {
  OpenMenu();
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(g.MenuButtons[k].Shown, k <= 3) << k;
  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(g.MenuButtons[k].XPos, 325);
    EXPECT_EQ(g.MenuButtons[k].YPos, 360 - 60 * k);
  }
  Click(200, 300);  // beside the menu
  Click(500, 300);  // on the entries' shared edge (y = 300): neither
  EXPECT_TRUE(g.WaitingForHuman);
  EXPECT_EQ(g.GameState, kStateAnnounceContract);
  Click(500, 250);  // diamonds, 240 < y < 300
  EXPECT_EQ(g.Contract, 2);
  EXPECT_EQ(g.TrumpSuit, 2);
  EXPECT_TRUE(g.Players[0].ContractUsed[2]);
  EXPECT_TRUE(g.SeatBanners[0].Shown);
  EXPECT_EQ(g.SeatBanners[0].Image, 2);
  EXPECT_FALSE(g.ContractMenuOpen);
  EXPECT_EQ(g.GameState, kStatePaused);
  EXPECT_EQ(g.StateBeforeDelay, kStateSelectDiscard);
  EXPECT_EQ(g.DelayLength, 1700);
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));  // the dealer exchanges first
  ExpectRulesKept();
}

// The entries keep their flags and places after the human's deal; a click there
// when another seat deals must not name that deal's contract.
TEST_F(ContractMenu, AClosedMenuTakesNoClick) {
  OpenMenu();
  Click(500, 250);
  // Deal 5 dealt by seat 2 (FirstPlayer 1): on entering the contract phase
  // ActivePlayer is 0 for one frame; hold the button over the old entry throughout.
  Redeal(5, 1);
  sys.SetCursor(500, 250);
  sys.SetButton(0, true);
  ASSERT_TRUE(RunUntil([](const Game& x) {
    return x.CardsDealt == 39 && x.GameState == kStatePaused &&
           x.StateBeforeDelay == kStateSelectDiscard;
  }));
  sys.SetButton(0, false);
  EXPECT_TRUE(g.SeatBanners[2].Shown);  // seat 2 named it
  EXPECT_EQ(g.ActivePlayer, 2);
  ExpectRulesKept();  // the checker: the dealer named the contract
}

}  // namespace
}  // namespace zandivar
