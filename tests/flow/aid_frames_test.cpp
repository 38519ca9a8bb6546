// Frames of the play aids on the real pictures: the status line at the
// exchange, the contract menu, the human's lead and the deal's end; the pause
// sign; the last trick; the hint's frames. With the aids off none of it shows.

#include <algorithm>
#include <string>
#include <vector>

#include "flow/human_moves.h"
#include "flow/play_aids.h"
#include "flow/status_text.h"
#include "flow_table.h"
#include "platform/rounding.h"
#include "sim/frame_moments.h"
#include "support/assets_fixture.h"
#include "table/aid_drawing.h"
#include "table/draw_frame_checks.h"
#include "table/status_line.h"

namespace zandivar {
namespace {

using framecheck::ComparePicture;
using framecheck::CompareText;
using framecheck::Comparison;

::testing::AssertionResult Shown(const Comparison& c, int atLeast = 100) {
  return framecheck::ShownWhole(c, atLeast);
}

// How much of the ring `edge` units wide just inside r shows `colour`, out of
// how many pixels the ring has.
Comparison Ring(const Surface& frame, const Rect& r, int edge, Pixel colour) {
  Comparison c;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      const bool ring =
          x < r.Left + edge || x >= r.Right - edge || y < r.Top + edge || y >= r.Bottom - edge;
      if (!ring) continue;
      ++c.Checked;
      c.Differing += frame.Row(y)[x] != colour;
    }
  return c;
}

// The box runs from the rounded position 102 pixels right and 153 down, so a card at (100, 200)
// covers {100, 200, 202, 353}.
Rect CardRect(const Card& c) {
  const int x = RoundHalfEven(c.XPos), y = RoundHalfEven(c.YPos);
  return {x, y, x + 102, y + 153};
}

struct AidFrames : FlowTable {
  void SetUp() override {
    ASSERT_EQ(LoadPicturesFromPak(g, BuiltPakPath()), "");
    g.ShowHints = true;
    sys.SetCursor(790, 590);  // out of the way
  }
  // One frame drawn and presented.
  const Surface& Drawn() {
    g.DrawingEnabled = true;
    m.Frame();
    g.DrawingEnabled = false;
    return sys.LastFrame();
  }
  // Everything painted over the status line: every card on the table, the
  // signs, the menu and the cursor.
  std::vector<Rect> Covering() const {
    std::vector<Rect> r;
    auto add = [&](const auto& cards) {
      for (const Card& c : cards)
        if (c.InUse || c.Moving) r.push_back(CardRect(c));
    };
    add(g.Deck), add(g.TrickCards), add(g.HandHuman), add(g.HandOne), add(g.HandTwo),
        add(g.DiscardPile), add(g.Talon), add(g.WonPile0), add(g.WonPile1), add(g.WonPile2);
    for (const SeatBanner& b : g.SeatBanners)
      if (b.Shown) r.push_back({RoundHalfEven(b.XPos), RoundHalfEven(b.YPos), 800, 600});
    if (g.ContractMenuOpen) r.push_back({325, 0, 595, 420});
    r.push_back({sys.Input().MouseX - 16, sys.Input().MouseY - 16, sys.Input().MouseX + 16,
                 sys.Input().MouseY + 16});
    return r;
  }
  ::testing::AssertionResult StatusShown(const Surface& frame, bool endOfDeal = false) {
    const StatusText t = StatusLineText(g);
    const std::vector<Rect> skip = Covering();
    struct Part {
      const std::string& text;
      int x, y;
    } parts[] = {{t.Prompt, kStatusPromptBox.Left, kStatusPromptBox.Top},
                 {t.Deal, kStatusDealBox.Left, kStatusDealBox.Top},
                 {t.Detail, kStatusDetailBox.Left, kStatusDetailBox.Top}};
    for (const Part& p : parts) {
      if (p.text.empty() || (endOfDeal && &p.text != &t.Prompt)) continue;
      ::testing::AssertionResult shown =
          Shown(CompareText(frame, *g.FontDeluxe, p.x, p.y, p.text, skip), 50);
      if (!shown) return shown << " for \"" << p.text << "\"";
    }
    return ::testing::AssertionSuccess();
  }
  bool PlayToHumanTurn(const char* state) {
    for (int f = 0; f < 40000; ++f) {
      if (HumanMayAct(g) && g.GameState == state) return true;
      if (HumanMayAct(g) && g.GameState == kStateSelectDiscard)
        Click(700, 300, 1);
      else
        m.Frame();
    }
    return false;
  }
};

TEST_F(AidFrames, StatusLineAtTheExchangeAndOnlyWithTheAidsOn) {
  Redeal(2, 2);  // the human deals and exchanges first
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  EXPECT_TRUE(StatusShown(Drawn()));
  // StatusShown skips an empty detail, so its presence needs a check of its own.
  EXPECT_NE(StatusLineText(g).Detail, "");

  // Off: the bottom line between the mark and the clock is bare baize.
  g.ShowHints = false;
  const Surface& plain = Drawn();
  // This strip is 438 by 28, 12264 pixels, so the floor of 5000 leaves room for what covers it.
  EXPECT_TRUE(
      Shown(ComparePicture(plain, *g.Background, 0, 0, {260, 572, 698, 600}, Covering()), 5000));
  EXPECT_TRUE(
      Shown(ComparePicture(plain, *g.Background, 0, 0, {122, 363, 650, 418}, Covering()), 5000));
}

TEST_F(AidFrames, StatusLineAtTheContractMenu) {
  Redeal(5, 2);
  ASSERT_TRUE(RunToHuman(kStateAnnounceContract));
  // Covering leaves out the menu's rectangle only while this flag is set.
  ASSERT_TRUE(g.ContractMenuOpen);
  EXPECT_TRUE(StatusShown(Drawn()));
}

TEST_F(AidFrames, StatusLineAtTheHumansLeadAndAtTheDealsEnd) {
  Redeal(7, 0);
  ASSERT_TRUE(PlayToHumanTurn(kStateNormalPlay));
  ASSERT_EQ(StatusLineText(g).Prompt, "Your lead");
  EXPECT_TRUE(StatusShown(Drawn()));

  // The state is set by hand instead of played to; Drawn then runs one frame in it.
  g.GameState = kStateEndOfMatch;  // the score page as after the last card
  g.ScoreRows = 1;
  EXPECT_TRUE(StatusShown(Drawn(), true));
}

TEST_F(AidFrames, PauseSignOverTheLastFrame) {
  Redeal(7, 0);
  ASSERT_TRUE(PlayToHumanTurn(kStateNormalPlay));
  const Surface before = Drawn();
  g.DrawingEnabled = true;
  PressKey(kKeyP);
  g.DrawingEnabled = false;
  ASSERT_TRUE(g.GamePaused);
  const Surface& sign = sys.LastFrame();
  const Rect panel{kPausePanelX, kPausePanelY, kPausePanelX + kPausePanelWidth,
                   kPausePanelY + kPausePanelHeight};
  const int x = kPausePanelX + (kPausePanelWidth - (6 * 17 + 2)) / 2;
  const int y = kPausePanelY + (kPausePanelHeight - 27) / 2;
  EXPECT_TRUE(Shown(CompareText(sign, *g.FontDeluxe, x, y, kPauseText)));
  // Outside the panel the frame is the last one shown before the pause.
  Comparison outside;
  for (int py = 0; py < 600; ++py)
    for (int px = 0; px < 800; ++px) {
      if (framecheck::Inside(panel, px, py)) continue;
      ++outside.Checked;
      outside.Differing += sign.Row(py)[px] != before.Row(py)[px];
    }
  EXPECT_EQ(outside.Differing, 0);
}

TEST_F(AidFrames, LastTrickFaceUpWhereItWasPlayedWhileLIsHeld) {
  Redeal(7, 0);
  for (int f = 0; f < 40000 && !(g.LastTrickCount == 3 && g.TrickCount == 0); ++f) {
    if (HumanMayAct(g) && g.GameState == kStateSelectDiscard) {
      Click(700, 300, 1);
    } else if (HumanMayAct(g) && g.GameState == kStateNormalPlay) {
      for (int i = g.HandSize - 1; i >= 0; --i)
        if (g.HandHuman[i].InUse && MayPlayCard(g, g.HandHuman[i])) {
          Click(static_cast<int>(g.HandHuman[i].XPos) + 50, 440);
          break;
        }
    } else {
      m.Frame();
    }
  }
  ASSERT_EQ(g.LastTrickCount, 3);
  sys.SetKey(kKeyL, true);
  const Surface& frame = Drawn();
  sys.SetKey(kKeyL, false);
  std::vector<Rect> above{{sys.Input().MouseX - 16, sys.Input().MouseY - 16,
                           sys.Input().MouseX + 16, sys.Input().MouseY + 16}};
  for (int i = 2; i >= 0; --i) {
    const Card& c = g.LastTrick[i];
    const Rect r = CardRect(c);
    EXPECT_TRUE(Shown(ComparePicture(frame, *g.CardFaces[c.CardIndex], r.Left, r.Top, r, above)))
        << "card " << i;
    above.push_back(r);
  }
  // Named above the cards, on the baize.
  const Rect label = LastTrickLabelRect(g);
  EXPECT_LT(label.Bottom, CardRect(g.LastTrick[0]).Top);
  EXPECT_TRUE(Shown(CompareText(frame, *g.FontDeluxe, label.Left, label.Top, kLastTrickText)));
  // Released: the table as it is, without the trick.
  const Surface& after = Drawn();
  const Card& last = g.LastTrick[2];
  EXPECT_GT(ComparePicture(after, *g.CardFaces[last.CardIndex], RoundHalfEven(last.XPos),
                           RoundHalfEven(last.YPos))
                .Differing,
            0);
}

TEST_F(AidFrames, HintFramesTheDiscardsAndTheCard) {
  Redeal(2, 2);
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  PressKey(kKeyH);
  ASSERT_TRUE(g.HintShown);
  ASSERT_GT(g.HintMarkCount, 0) << "this deal's hint keeps the hand";
  const Surface& frame = Drawn();
  ASSERT_NE(g.HintFrameImage, nullptr);
  const Pixel gold = g.HintFrameImage->Row(0)[0];
  // Each marked card has a whole frame round what shows of it, and no frame
  // reaches over another card's strip.
  int framed = 0;
  for (int i = 0; i < g.HandSize; ++i) {
    if (!g.HandHuman[i].InUse) continue;
    const Rect strip = VisibleStrip(g, i);
    EXPECT_LE(strip.Width(), 102);
    const Comparison c = Ring(frame, strip, kAidFrameEdge, gold);
    if (g.HintMarks[i]) {
      EXPECT_EQ(c.Differing, 0) << "entry " << i;
      ++framed;
    } else {
      EXPECT_GT(c.Differing, c.Checked / 2) << "entry " << i;
    }
  }
  EXPECT_EQ(framed, g.HintMarkCount);
  EXPECT_TRUE(StatusShown(frame));

  Click(700, 300, 1);
  ASSERT_TRUE(PlayToHumanTurn(kStateNormalPlay));
  PressKey(kKeyH);
  ASSERT_EQ(g.HintMarkCount, 1);
  const int entry = static_cast<int>(std::find(g.HintMarks.begin(), g.HintMarks.end(), true) -
                                     g.HintMarks.begin());
  // In play the keyboard's frame goes to the hinted card too (Enter plays it):
  // the two frames, one inside the other.
  EXPECT_EQ(g.KeyFrame, entry);
  const Surface& play = Drawn();
  ASSERT_NE(g.KeyFrameImage, nullptr);
  const Rect strip = VisibleStrip(g, entry);
  EXPECT_EQ(Ring(play, strip, kAidFrameEdge, g.KeyFrameImage->Row(0)[0]).Differing, 0);
  const Rect inside{strip.Left + kAidFrameEdge, strip.Top + kAidFrameEdge,
                    strip.Right - kAidFrameEdge, strip.Bottom - kAidFrameEdge};
  EXPECT_EQ(Ring(play, inside, kAidFrameEdge, gold).Differing, 0);
}

TEST_F(AidFrames, RunningScorePageMidMatchWithHowToReturn) {
  // Two deals scored, the third under way.
  g.ScoreRows = 2;
  g.ScoreHistory0[1] = 2, g.ScoreHistory1[1] = -1, g.ScoreHistory2[1] = -1;
  Redeal(3, 1);
  ASSERT_TRUE(RunToState(kStateDealingCards));
  PressKey(kKeyTab);
  ASSERT_TRUE(g.ScoresShown);
  const Surface& page = Drawn();
  const std::vector<Rect> cursor{{sys.Input().MouseX - 16, sys.Input().MouseY - 16,
                                  sys.Input().MouseX + 16, sys.Input().MouseY + 16}};
  // Only the page, its rows and the line saying how to return: no card shows.
  EXPECT_TRUE(Shown(
      CompareText(page, *g.FontDeluxe, kScoresReturnX, kScoresReturnY, kScoresReturnText, cursor)));
  EXPECT_TRUE(Shown(CompareText(page, *g.RowFonts[2], g.ScoreTextX - 60,
                                g.ScoreTextY + 2 * g.ScoreRowStep, "    2   -1   -1", cursor)));
  const Rect table{0, 0, 800, 600};
  std::vector<Rect> drawn = cursor;
  drawn.push_back({g.ScoreSheetX, g.ScoreSheetY, g.ScoreSheetX + g.ScorePage->Width(),
                   g.ScoreSheetY + g.ScorePage->Height()});
  drawn.push_back({kScoresReturnX, kScoresReturnY, 800, kScoresReturnY + 27});
  drawn.push_back({0, 572, 800, 600});  // the clock and the mark
  EXPECT_TRUE(Shown(ComparePicture(page, *g.Background, 0, 0, table, drawn), 100000));
  PressKey(kKeyTab);
  EXPECT_FALSE(g.ScoresShown);
}

TEST_F(AidFrames, KeysPanelOverTheTable) {
  ASSERT_TRUE(RunToState(kStateDealingCards));
  PressKey(kKeyF1);
  ASSERT_TRUE(g.KeysPanelShown);
  const Surface& frame = Drawn();
  const std::vector<Rect> cursor{{sys.Input().MouseX - 16, sys.Input().MouseY - 16,
                                  sys.Input().MouseX + 16, sys.Input().MouseY + 16}};
  for (size_t i = 0; i < std::size(kKeysPanelLines); ++i) {
    const Rect at = KeysPanelLineRect(g, i);
    EXPECT_TRUE(
        Shown(CompareText(frame, *g.FontDeluxe, at.Left, at.Top, kKeysPanelLines[i], cursor), 20))
        << kKeysPanelLines[i];
  }
}

}  // namespace
}  // namespace zandivar
