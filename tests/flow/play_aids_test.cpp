// The play aids in play: the status line's texts, the sound switch, the pause
// sign, the last trick and the hint, driven through the frame update.

#include "flow/play_aids.h"

#include <algorithm>
#include <string>
#include <vector>

#include "flow/human_moves.h"
#include "flow/status_text.h"
#include "flow_table.h"
#include "opponents/hint_choice.h"
#include "platform/platform.h"
#include "sim/scripted_player.h"
#include "table/status_line.h"

namespace zandivar {
namespace {

struct PlayAids : FlowTable {
  // Gives the opponent's name without the padding spaces at either end, which the status texts
  // leave out too. Call it with 1 or 2: every seat other than 1 gets OpponentNameB, seat 0
  // included.
  std::string Name(int seat) const {
    std::string n = seat == 1 ? g.OpponentNameA : g.OpponentNameB;
    while (!n.empty() && n.back() == ' ') n.pop_back();
    while (!n.empty() && n.front() == ' ') n.erase(0, 1);
    return n;
  }
  // The human's first playable card, clicked where it shows.
  void PlayAnyCard() {
    // The search runs from the highest place down because a click hits the topmost card first.
    // With cards 28 apart and 102 wide, the centre at +51 also lies under the next card; a
    // covering card has then already been found unplayable, so the click falls through to this
    // one.
    for (int i = g.HandSize - 1; i >= 0; --i) {
      const Card& c = g.HandHuman[i];
      if (c.InUse && MayPlayCard(g, c)) {
        Click(static_cast<int>(c.XPos) + c.Width / 2, static_cast<int>(c.YPos) + 20);
        return;
      }
    }
  }
  // Plays on, passing the human's exchange and playing its cards (and with
  // goOn into the next deals), until done holds.
  bool PlayUntil(const std::function<bool(const Game&)>& done, bool goOn = false) {
    // The limit counts rounds, not frames, and turns a game that never reaches the condition into
    // a false result instead of an endless loop. The condition is tested before acting, so one
    // that already holds costs no input.
    for (int f = 0; f < 60000; ++f) {
      if (done(g)) return true;
      if (HumanMayAct(g) && g.GameState == kStateSelectDiscard) {
        Click(700, 300, 1);
      } else if (HumanMayAct(g) && g.GameState == kStateNormalPlay) {
        PlayAnyCard();
      } else if (g.GameState == kStateEndOfMatch && goOn) {
        // Without goOn the score page gets plain frames and stays up, so a condition that can hold
        // only in a later deal needs goOn.
        Click(400, 300);
      } else {
        m.Frame();
      }
    }
    return false;
  }
};

// A bare Game without the fixture runs no frames, so the text depends on the fields set here. The
// state decides whether a contract is shown: kStateDummyInitialDelay hides the spades already set
// in deal 4 but shows no trumps in deal 8.
TEST(StatusLine, DealLineNamesTheContractOnceItIsKnown) {
  HeadlessPlatform sys;
  Game g(sys);
  struct Case {
    int deal;
    const char* state;
    int contract, trumps;
    const char* text;
  } cases[] = {
      {2, kStateBriscolaCard, 0, 0, "Deal 2 of 12"},  // the card is still to be turned
      {2, kStateDealingCards, 1, 1, "Deal 2 of 12, trumps: hearts"},
      {3, kStateNormalPlay, 2, 2, "Deal 3 of 12, trumps: diamonds"},
      {5, kStateDealingCards, 0, 0, "Deal 5 of 12: trumps to name"},
      {5, kStateAnnounceContract, 0, 0, "Deal 5 of 12: trumps to name"},
      {6, kStateSelectDiscard, 3, 3, "Deal 6 of 12, trumps: spades"},
      {4, kStateDummyInitialDelay, 3, 3, "Deal 4 of 12"},
      {8, kStateDummyInitialDelay, 4, 4, "Deal 8 of 12: no trumps"},
      {11, kStateNormalPlay, 5, 4, "Deal 11 of 12: take few tricks"},
      {12, kStateEndOfMatch, 5, 4, ""},
  };
  for (const Case& c : cases) {
    g.DealNumber = c.deal;
    g.GameState = c.state;
    g.Contract = c.contract;
    g.TrumpSuit = c.trumps;
    EXPECT_EQ(StatusLineText(g).Deal, c.text) << c.deal << " " << c.state;
    // Under a timed pause or the sorting of the hand the deal's own state counts.
    g.StateBeforeDelay = c.state;
    g.GameState = kStatePaused;
    EXPECT_EQ(StatusLineText(g).Deal, c.text) << c.deal << " paused";
  }
}

TEST_F(PlayAids, StatusLineThroughTheHumansExchange) {
  Redeal(8, 2);  // the human deals and exchanges first
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  StatusText t = StatusLineText(g);
  EXPECT_EQ(t.Deal, "Deal 8 of 12: no trumps");
  EXPECT_EQ(t.Prompt, "Select up to 13 cards");
  EXPECT_EQ(t.Detail, "Right-click: keep all");
  Click(static_cast<int>(g.HandHuman[3].XPos) + 3, 440);
  Click(static_cast<int>(g.HandHuman[7].XPos) + 3, 440);
  t = StatusLineText(g);
  EXPECT_EQ(t.Prompt, "2 of up to 13 selected");
  EXPECT_EQ(t.Detail, "Right-click: exchange");
  // Once a key was the last input, the key is told too.
  PressKey(kKeyLeft);
  EXPECT_EQ(StatusLineText(g).Detail, "Right-click or Enter: exchange");
  Click(700, 300, 1);
  EXPECT_EQ(StatusLineText(g).Prompt, "");  // the discards are on their way
  ASSERT_TRUE(RunUntil([](const Game& x) { return x.ActivePlayer == 2; }));
  EXPECT_EQ(StatusLineText(g).Prompt, Name(2) + " exchanges");
  ExpectRulesKept();
}

TEST_F(PlayAids, StatusLineAtTheContractMenu) {
  Redeal(5, 2);  // the human deals and names trumps
  ASSERT_TRUE(RunToHuman(kStateAnnounceContract));
  // The menu covers the lines above the hand: all is said on the bottom line.
  const StatusText t = StatusLineText(g);
  EXPECT_EQ(t.Deal, "");
  EXPECT_EQ(t.Detail, "");
  EXPECT_EQ(t.Prompt, "Name trumps: click a suit");
  g.LastInputWasKey = true;
  EXPECT_EQ(StatusLineText(g).Prompt, "Click a suit, or C D H S");
}

TEST_F(PlayAids, StatusLineInTrickPlayAndAtTheDealsEnd) {
  Redeal(7, 0);  // the human leads
  ASSERT_TRUE(
      PlayUntil([](const Game& x) { return HumanMayAct(x) && x.GameState == kStateNormalPlay; }));
  StatusText t = StatusLineText(g);
  EXPECT_EQ(t.Prompt, "Your lead");
  EXPECT_EQ(t.Detail, "Me 0/4  " + Name(1) + " 0/6  " + Name(2) + " 0/3");
  PlayAnyCard();
  ASSERT_TRUE(RunUntil(
      [](const Game& x) { return x.ActivePlayer == 2 && x.GameState == kStateNormalPlay; }));
  EXPECT_EQ(StatusLineText(g).Prompt, Name(2) + " to play");

  // Following: the led suit while the hand holds it, any card once void.
  ASSERT_TRUE(PlayUntil([](const Game& x) {
    return HumanMayAct(x) && x.GameState == kStateNormalPlay && x.TrickCount > 0;
  }));
  const int led = g.CardSuit[g.TrickCards[0].CardIndex];
  const char* suits[] = {"clubs", "hearts", "diamonds", "spades"};
  EXPECT_EQ(StatusLineText(g).Prompt,
            HumanHoldsSuit(g, led) ? std::string("Follow ") + suits[led] : "Play any card");
  // Tricks so far against the quotas.
  EXPECT_EQ(StatusLineText(g).Detail, "Me " + std::to_string(g.WonIdCount0 / 3) + "/4  " + Name(1) +
                                          " " + std::to_string(g.WonIdCount1 / 3) + "/6  " +
                                          Name(2) + " " + std::to_string(g.WonIdCount2 / 3) + "/3");
  EXPECT_GE(g.WonIdCount0 + g.WonIdCount1 + g.WonIdCount2, 3);

  ASSERT_TRUE(PlayUntil([](const Game& x) { return x.GameState == kStateEndOfMatch; }));
  t = StatusLineText(g);
  EXPECT_EQ(t.Prompt, "Click to go on");
  EXPECT_EQ(t.Deal, "");
  // M says what it did for a while; a page's or an aid's key does not count
  // as playing from the keyboard.
  PressKey(kKeyM);
  EXPECT_EQ(StatusLineText(g).Prompt, "Sound off");
  sys.AdvanceClock(kNoticeMs);
  m.Frame();
  EXPECT_EQ(StatusLineText(g).Prompt, "Click to go on");
  g.LastInputWasKey = true;
  EXPECT_EQ(StatusLineText(g).Prompt, "Click or any key to go on");
  ExpectRulesKept();
}

// Every text of a whole match fits its place on the table.
TEST_F(PlayAids, StatusLineFitsItsPlacesThroughAWholeMatch) {
  ScriptedPlayer human(sys, 3, PlayerHabits{});
  m.Player = &human;
  size_t longest[3] = {};
  for (int f = 0; f < 200000 && m.Checker.MatchesFinished() < 1; ++f) {
    m.Frame();
    const StatusText t = StatusLineText(g);
    longest[0] = std::max(longest[0], t.Deal.size());
    longest[1] = std::max(longest[1], t.Detail.size());
    longest[2] = std::max(longest[2], t.Prompt.size());
  }
  ASSERT_EQ(m.Checker.MatchesFinished(), 1);
  // 17 units a character, and the last cell 2 units wider.
  auto chars = [](const Rect& box) { return static_cast<size_t>((box.Width() - 2) / 17); };
  EXPECT_LE(longest[0], chars(kStatusDealBox));
  EXPECT_LE(longest[1], chars(kStatusDetailBox));
  EXPECT_LE(longest[2], chars(kStatusPromptBox));
  ExpectRulesKept();
}

TEST_F(PlayAids, MSwitchesTheSoundOffAndOnThroughThePlatform) {
  const size_t before = sys.Sounds().size();
  // Several sounds have to be recorded first, or the silence checked below would prove nothing.
  ASSERT_TRUE(RunUntil([&](const Game&) { return sys.Sounds().size() > before + 3; }));
  sys.SetKey(kKeyM, true);  // held down: one switch
  for (int i = 0; i < 5; ++i) m.Frame();
  sys.SetKey(kKeyM, false);
  EXPECT_FALSE(g.SoundOn);
  EXPECT_TRUE(sys.SoundMuted);
  const size_t muted = sys.Sounds().size();
  const int played = g.CardsPlayed;
  // Six more cards are played while muted, going into the next deal if this one ends first; the
  // record of sounds must not grow.
  ASSERT_TRUE(PlayUntil([&](const Game& x) { return x.CardsPlayed >= played + 6; }, true));
  EXPECT_EQ(sys.Sounds().size(), muted);
  PressKey(kKeyM);
  EXPECT_TRUE(g.SoundOn);
  EXPECT_FALSE(sys.SoundMuted);
  ASSERT_TRUE(PlayUntil([&](const Game&) { return sys.Sounds().size() > muted; }, true));
}

TEST_F(PlayAids, PauseSignIsPresentedOnceAPauseAndOnlyWithHintsOn) {
  g.DrawingEnabled = true;
  for (const bool hints : {false, true, true}) {
    g.ShowHints = hints;
    m.Frame();
    const int64_t presented = sys.FramesPresented();
    PressKey(kKeyP);  // two frames, both paused
    for (int i = 0; i < 5; ++i) m.Frame();
    ASSERT_TRUE(g.GamePaused);
    EXPECT_EQ(sys.FramesPresented(), presented + (hints ? 1 : 0)) << hints;
    PressKey(kKeyP);
    ASSERT_FALSE(g.GamePaused);
  }
  ExpectRulesKept();
}

TEST_F(PlayAids, LastTrickIsKeptAsPlayedAndShownWhileAskedFor) {
  Redeal(7, 0);
  // Waiting until nothing moves gives the final positions on the table, which the copy has to
  // match.
  ASSERT_TRUE(PlayUntil([](const Game& x) { return x.TrickCount == 3 && !AnyCardMoving(x); }));
  std::vector<int> trick;
  for (int i = 0; i < 3; ++i) trick.push_back(g.TrickCards[i].CardIndex);
  std::vector<float> xs;
  for (int i = 0; i < 3; ++i) xs.push_back(g.TrickCards[i].XPos);
  // The table has been cleared by now, so the values checked come from the copy in LastTrick, face
  // up although the won cards were turned face down.
  ASSERT_TRUE(PlayUntil([](const Game& x) { return x.TrickCount == 0 && x.LastTrickCount == 3; }));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g.LastTrick[i].CardIndex, trick[i]);
    EXPECT_FLOAT_EQ(g.LastTrick[i].XPos, xs[i]);
    EXPECT_TRUE(g.LastTrick[i].FaceUp);
  }
  m.Frame();
  EXPECT_FALSE(g.LastTrickHeld);
  sys.SetKey(kKeyL, true);
  m.Frame();
  EXPECT_TRUE(g.LastTrickHeld);
  sys.SetKey(kKeyL, false);
  m.Frame();
  EXPECT_FALSE(g.LastTrickHeld);

  // The right button on the human's won pile; elsewhere it shows nothing.
  ASSERT_TRUE(PlayUntil(
      [](const Game& x) {
        return x.WonCount0 > 0 && x.TrickCount == 0 && x.GameState == kStateNormalPlay;
      },
      true));
  const Card& top = g.WonPile0[g.WonCount0 - 1];
  sys.SetCursor(static_cast<int>(top.XPos) + 50, static_cast<int>(top.YPos) + 50);
  sys.SetButton(1, true);
  m.Frame();
  EXPECT_TRUE(g.LastTrickHeld);
  // The button stays down: moving the cursor off the pile is enough to hide the trick.
  sys.SetCursor(400, 250);
  m.Frame();
  EXPECT_FALSE(g.LastTrickHeld);
  sys.SetButton(1, false);

  // A new deal starts without one.
  ASSERT_TRUE(PlayUntil([](const Game& x) { return x.GameState == kStateEndOfMatch; }));
  Click(400, 300);
  EXPECT_EQ(g.LastTrickCount, 0);
  ExpectRulesKept();
}

TEST_F(PlayAids, HintFramesTheChoiceForTheTurnItWasAskedIn) {
  Redeal(8, 2);
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  PressKey(kKeyH);
  ASSERT_TRUE(g.HintShown);
  // The choice is computed again from the same state, so it must equal the marks. Comparing the
  // count as well as the entries rules out extra marks.
  const std::vector<int> discards = HintDiscards(g);
  int marked = 0;
  for (int i = 0; i < 16; ++i) marked += g.HintMarks[i] ? 1 : 0;
  EXPECT_EQ(marked, static_cast<int>(discards.size()));
  for (int entry : discards) EXPECT_TRUE(g.HintMarks[entry]);
  EXPECT_EQ(StatusLineText(g).Prompt, discards.empty()       ? "Hint: keep your hand"
                                      : discards.size() == 1 ? "Hint: the framed card"
                                                             : "Hint: the framed cards");
  Click(700, 300, 1);  // the turn is over: the hint goes
  EXPECT_FALSE(g.HintShown);

  ASSERT_TRUE(
      PlayUntil([](const Game& x) { return HumanMayAct(x) && x.GameState == kStateNormalPlay; }));
  PressKey(kKeyH);
  ASSERT_TRUE(g.HintShown);
  const int card = HintCard(g);
  ASSERT_GE(card, 0);
  EXPECT_TRUE(g.HintMarks[card]);
  EXPECT_EQ(g.HintMarkCount, 1);
  EXPECT_TRUE(MayPlayCard(g, g.HandHuman[card]));
  PlayAnyCard();
  EXPECT_FALSE(g.HintShown);
  ExpectRulesKept();
}

TEST_F(PlayAids, NoHintInTheContractMenuOrOnAnotherSeatsTurn) {
  Redeal(5, 2);
  ASSERT_TRUE(RunToHuman(kStateAnnounceContract));
  PressKey(kKeyH);
  EXPECT_FALSE(g.HintShown);
  Redeal(8, 0);  // seat 1 exchanges first
  ASSERT_TRUE(RunUntil([](const Game& x) { return x.GameState == kStateSelectDiscard; }));
  // Guards the check that follows: on the human's own turn the hint would be allowed.
  ASSERT_NE(g.ActivePlayer, 0);
  PressKey(kKeyH);
  EXPECT_FALSE(g.HintShown);
}

}  // namespace
}  // namespace zandivar
