// Play from the keyboard and the pages over the table, through the frame update.

#include "flow/keyboard_play.h"

#include <string>
#include <vector>

#include "flow/aid_pages.h"
#include "flow/human_moves.h"
#include "flow/play_aids.h"
#include "flow_table.h"
#include "platform/platform.h"

namespace zandivar {
namespace {

// KeysUntil covers only the human's turns by keys; in other states it lets frames run, so the
// other seats, the dealing and the pauses go on by themselves.
struct KeyboardPlay : FlowTable {
  // Passes the human's exchange and plays the first legal card by keys until done.
  bool KeysUntil(const std::function<bool(const Game&)>& done) {
    // The cap makes a game that stops advancing return false, which the callers' ASSERT_TRUE
    // reports, instead of hanging the test.
    for (int f = 0; f < 60000; ++f) {
      if (done(g)) return true;
      // With nothing framed and nothing selected, Enter confirms an empty exchange, so the hand
      // stays as dealt.
      if (HumanMayAct(g) && g.GameState == kStateSelectDiscard) {
        PressKey(kKeyEnter);
      } else if (HumanMayAct(g) && g.GameState == kStateNormalPlay) {
        // Right from no frame lands on the first playable entry, so the Enter after it has a legal
        // card to play. Without it Enter would do nothing and the loop would run to its cap.
        PressKey(kKeyRight);
        PressKey(kKeyEnter);
      } else {
        m.Frame();
      }
    }
    return false;
  }
};

TEST_F(KeyboardPlay, TheFrameMovesOverPlayableCardsOnlyAndLeavesTheHandAtTheEnds) {
  Redeal(7, 1);  // seat 1 leads, the human follows
  ASSERT_TRUE(KeysUntil([](const Game& x) {
    return HumanMayAct(x) && x.GameState == kStateNormalPlay && x.TrickCount > 0;
  }));
  std::vector<int> legal;
  for (int i = 0; i < g.HandSize; ++i)
    if (g.HandHuman[i].InUse && MayPlayCard(g, g.HandHuman[i])) legal.push_back(i);
  ASSERT_FALSE(legal.empty());
  std::vector<int> rightward;
  // -1 stands for no frame, both as the starting point and as the result past either end. With
  // legal entries 2, 5 and 9 the walk gives 2, 5, 9 and then -1, which ends the loop.
  for (int e = NextFramedEntry(g, -1, +1); e >= 0; e = NextFramedEntry(g, e, +1))
    rightward.push_back(e);
  EXPECT_EQ(rightward, legal);
  EXPECT_EQ(NextFramedEntry(g, -1, -1), legal.back());
  EXPECT_EQ(NextFramedEntry(g, legal.front(), -1), -1);

  // Enter with nothing framed plays nothing; Right then Enter plays the first.
  const int held = g.HandCount0;
  // The lock is set once a move is accepted, so finding it still open shows that this press played
  // nothing.
  PressKey(kKeyEnter);
  EXPECT_FALSE(g.HumanInputLocked);
  PressKey(kKeyRight);
  EXPECT_EQ(g.KeyFrame, legal.front());
  // Read before the press, while the entry still holds the card about to be played.
  const int card = g.HandHuman[legal.front()].CardIndex;
  PressKey(kKeySpace);
  EXPECT_TRUE(g.HumanInputLocked);
  ASSERT_TRUE(RunUntil([&](const Game& x) { return x.HandCount0 == held - 1; }));
  bool onTable = false;
  for (int i = 0; i < g.TrickCount; ++i) onTable |= g.TrickCards[i].CardIndex == card;
  // If the human's card was the third, the trick may already have been gathered when the hand
  // count drops; a complete last trick is accepted in that case.
  EXPECT_TRUE(onTable || g.LastTrickCount == 3);
  EXPECT_EQ(g.KeyFrame, -1);  // the turn is over
  ExpectRulesKept();
}

TEST_F(KeyboardPlay, QuickPressesWithinOneFrameEachMoveTheFrame) {
  Redeal(8, 2);
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  // Four taps before a single frame must all be counted: from no frame they lead to entries 0, 1,
  // 2 and 3. The two Left taps below then go back from 3 to 1.
  for (int i = 0; i < 4; ++i) sys.TapKey(kKeyRight);
  m.Frame();
  EXPECT_EQ(g.KeyFrame, 3);
  sys.TapKey(kKeyLeft);
  sys.TapKey(kKeyLeft);
  m.Frame();
  EXPECT_EQ(g.KeyFrame, 1);
  // A key held down is one press, however many frames it stays down.
  sys.SetKey(kKeyRight, true);
  // Five frames with the key down move the frame from 1 to 2; counting the key once a frame would
  // ask for five moves.
  for (int i = 0; i < 5; ++i) m.Frame();
  sys.SetKey(kKeyRight, false);
  EXPECT_EQ(g.KeyFrame, 2);
}

TEST_F(KeyboardPlay, ExchangeBySelectingUnselectingAndConfirmingWithKeys) {
  Redeal(8, 2);  // the human deals and exchanges first
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  for (int i = 0; i < 3; ++i) PressKey(kKeyRight);
  EXPECT_EQ(g.KeyFrame, 2);
  // Enter and Space do the same here: Enter selects entry 2, Right moves on to 3, and Space
  // selects that. Selecting leaves the frame where it is, so Backspace then acts on 3.
  PressKey(kKeyEnter);
  PressKey(kKeyRight);
  PressKey(kKeySpace);
  EXPECT_TRUE(g.HandHuman[2].Selected && g.HandHuman[3].Selected);
  PressKey(kKeyBackspace);
  EXPECT_FALSE(g.HandHuman[3].Selected);
  EXPECT_EQ(g.DiscardClickResult, 3);
  EXPECT_FALSE(g.HumanInputLocked);
  // Off the end of the hand, Enter confirms: the one selected card goes.
  while (g.KeyFrame >= 0) PressKey(kKeyRight);
  // The replacement goes into the same hand entry, so the card's identity is kept here to show
  // afterwards that entry 2 holds another card.
  const int discarded = g.HandHuman[2].CardIndex;
  PressKey(kKeyEnter);
  EXPECT_TRUE(g.HumanInputLocked);
  ASSERT_TRUE(RunUntil([](const Game& x) { return x.Players[0].ExchangeDone; }));
  EXPECT_EQ(g.DiscardCount, 1);
  EXPECT_NE(g.HandHuman[2].CardIndex, discarded);
  ExpectRulesKept();
}

TEST_F(KeyboardPlay, EnterWithNothingSelectedKeepsTheHand) {
  Redeal(8, 2);
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  // Drawing from the deck moves DeckPos on, so an unchanged value shows that no card was replaced.
  const int deckPos = g.DeckPos;
  PressKey(kKeyEnter);
  EXPECT_TRUE(g.Players[0].ExchangeDone);
  EXPECT_EQ(g.DeckPos, deckPos);
  ExpectRulesKept();
}

TEST_F(KeyboardPlay, LettersNameTrumpsInTheMenu) {
  const struct {
    uint8_t key;
    int suit;
  } cases[] = {{kKeyC, 0}, {kKeyH, 1}, {kKeyD, 2}, {kKeyS, 3}};
  for (const auto& c : cases) {
    // Naming trumps closes the menu, so each letter needs a new deal that stops at the human's
    // menu again.
    Redeal(5, 2);
    ASSERT_TRUE(RunToHuman(kStateAnnounceContract));
    PressKey(c.key);
    EXPECT_EQ(g.Contract, c.suit) << c.suit;
    EXPECT_EQ(g.TrumpSuit, c.suit);
    EXPECT_FALSE(g.ContractMenuOpen);
    EXPECT_FALSE(g.HintShown);  // H names hearts here
  }
}

TEST_F(KeyboardPlay, AnyKeyGoesOnPastTheScorePageButPAndMDoNot) {
  Redeal(3, 0);
  ASSERT_TRUE(KeysUntil([](const Game& x) { return x.GameState == kStateEndOfMatch; }));
  PressKey(kKeyM);
  // P is pressed twice so that the pause begun by the first press is over before Q is tried.
  PressKey(kKeyP);
  PressKey(kKeyP);
  EXPECT_EQ(g.GameState, kStateEndOfMatch);
  PressKey(0x10);  // Q
  EXPECT_NE(g.GameState, kStateEndOfMatch);
  EXPECT_EQ(g.DealNumber, 4);
}

TEST_F(KeyboardPlay, RunningScoresFromTabOrTheTabClickWhileTheGameWaits) {
  // Dealing is chosen because frames move cards and counters then; an unchanged snapshot therefore
  // means the game is really waiting.
  ASSERT_TRUE(RunToState(kStateDealingCards));
  auto snapshot = [&] {
    std::vector<float> v{static_cast<float>(g.CardsDealt), static_cast<float>(g.DeckPos)};
    for (const Card& c : g.Deck) v.push_back(c.XPos), v.push_back(c.YPos);
    return v;
  };
  PressKey(kKeyTab);
  ASSERT_TRUE(g.ScoresShown);
  const std::string state = g.GameState;
  const auto before = snapshot();
  for (int i = 0; i < 200; ++i) m.Frame();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(g.GameState, state);
  PressKey(kKeyTab);
  EXPECT_FALSE(g.ScoresShown);
  // One frame is enough to change the snapshot, so the dealing resumes as soon as the page is
  // closed.
  m.Frame();
  EXPECT_NE(snapshot(), before);

  // The tab at the right border opens it; a click anywhere closes it, and that
  // click does nothing else even over a card.
  Click(790, 100);
  ASSERT_TRUE(g.ScoresShown);
  Click(400, 300);
  EXPECT_FALSE(g.ScoresShown);
  ExpectRulesKept();
}

TEST_F(KeyboardPlay, AClickThatClosesTheScoresPlaysNoCard) {
  Redeal(7, 0);
  ASSERT_TRUE(
      KeysUntil([](const Game& x) { return HumanMayAct(x) && x.GameState == kStateNormalPlay; }));
  Click(790, 100);
  ASSERT_TRUE(g.ScoresShown);
  // The human leads, so this card is legal, and as the last in the hand it is picked ahead of
  // those it overlaps. Only the open page can keep the click from playing it.
  const Card& c = g.HandHuman[g.HandSize - 1];
  const int x = static_cast<int>(c.XPos) + 50, y = static_cast<int>(c.YPos) + 50;
  sys.SetCursor(x, y);
  sys.SetButton(0, true);
  // Once the page has closed, the button may still be down over the card; those frames must not
  // count as a new click.
  for (int i = 0; i < 4; ++i) m.Frame();  // held on the last card
  sys.SetButton(0, false);
  m.Frame();
  EXPECT_FALSE(g.ScoresShown);
  EXPECT_FALSE(g.HumanInputLocked);
  EXPECT_EQ(g.HandCount0, g.HandSize);
  Click(x, y);  // a new click plays it
  EXPECT_TRUE(g.HumanInputLocked);
  ExpectRulesKept();
}

TEST_F(KeyboardPlay, F1ShowsTheKeysUntilAKeyIsPressed) {
  ASSERT_TRUE(RunToState(kStateDealingCards));
  PressKey(kKeyF1);
  ASSERT_TRUE(g.KeysPanelShown);
  const int dealt = g.CardsDealt;
  for (int i = 0; i < 100; ++i) m.Frame();
  EXPECT_EQ(g.CardsDealt, dealt);
  PressKey(kKeyRight);
  EXPECT_FALSE(g.KeysPanelShown);
  // The panel only held the dealing up, so the count must rise again after it closes, though the
  // next card may need several frames.
  ASSERT_TRUE(RunUntil([&](const Game& x) { return x.CardsDealt > dealt; }));
}

}  // namespace
}  // namespace zandivar
