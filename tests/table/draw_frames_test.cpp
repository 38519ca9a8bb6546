// Frames of a seeded match on the real pictures, checked for what a person
// would see at chosen moments: faces and backs where the cards lie, the frame
// on the selected cards only, the contract menu where its clicks land, and the
// score page alone with its rows in place.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/contract_exchange.h"
#include "flow/game_states.h"
#include "flow/mouse_moves.h"
#include "platform/rounding.h"
#include "sim/frame_moments.h"
#include "sim/scripted_player.h"
#include "state/state_names.h"
#include "support/assets_fixture.h"
#include "support/match_fixture.h"
#include "table/draw_frame_checks.h"
#include "table/draw_table.h"
#include "table/menu_layout.h"

namespace zandivar {
namespace {

using framecheck::ComparePicture;
using framecheck::CompareText;
using framecheck::Comparison;

constexpr uint64_t kSeed = 1;

::testing::AssertionResult Shown(const Comparison& c, int atLeast = 200) {
  return framecheck::ShownWhole(c, atLeast);
}

// Each deal's points, in the order the deals are scored.
class DealScores : public FlowObserver {
 public:
  void DealScored(const Game& g) override {
    if (g.DealsPlayed == 1) Scores.clear();
    Scores.push_back({g.DealScore[0], g.DealScore[1], g.DealScore[2]});
  }
  std::vector<std::array<int, 3>> Scores;
};

std::string Fields(int a, int b, int c) {
  char text[64];
  std::snprintf(text, sizeof text, "%5d%5d%5d", a, b, c);
  return text;
}

Rect CardRect(const Card& c) {
  const int x = RoundHalfEven(c.XPos), y = RoundHalfEven(c.YPos);
  return {x, y, x + 102, y + 153};
}

class MatchFrames : public ::testing::Test {
 protected:
  struct Moment {
    FrameMoment What;
    std::function<void()> Verify;
    // While this holds, frames are drawn: for moments that may last one frame.
    std::function<bool(const Game&)> Near;
    bool Armed = false, Done = false;
  };

  void SetUp() override {
    PlayerHabits habits;
    habits.PassExchange = 0;
    habits.PausePerFrame = 0;
    player_ = std::make_unique<ScriptedPlayer>(fx.Sys, kSeed, habits);
    fx.Player = player_.get();
    fx.Observers.Add(&scores_);
    ASSERT_EQ(LoadPicturesFromPak(g, BuiltPakPath()), "");
  }

  // Plays with drawing off; once a moment is reached (or near), draws from the
  // next frame on and checks the first drawn frame in which the moment holds.
  void Walk(std::vector<Moment>& moments, int64_t maxFrames) {
    for (int64_t f = 0; f < maxFrames; ++f) {
      bool pending = false, armed = false;
      for (const Moment& m : moments)
        pending |= !m.Done, armed |= !m.Done && (m.Armed || (m.Near && m.Near(g)));
      if (!pending) break;
      g.DrawingEnabled = armed;
      const int64_t presented = fx.Sys.FramesPresented();
      fx.Frame();
      const bool drawn = fx.Sys.FramesPresented() > presented;
      for (Moment& m : moments) {
        if (m.Done) continue;
        if (!m.What.Reached(g)) {
          m.Armed = false;
        } else if (drawn) {
          SCOPED_TRACE(m.What.Name);
          VerifyCommon();
          m.Verify();
          m.Done = true;
        } else {
          m.Armed = true;
        }
      }
    }
    for (const Moment& m : moments) EXPECT_TRUE(m.Done) << m.What.Name << " never reached";
    for (const std::string& failure : fx.Checker.Failures()) ADD_FAILURE() << failure;
  }

  const Surface& Frame() const { return fx.Sys.LastFrame(); }
  Rect CursorBox() const {
    return {fx.Sys.Input().MouseX - 16, fx.Sys.Input().MouseY - 16, fx.Sys.Input().MouseX + 16,
            fx.Sys.Input().MouseY + 16};
  }

  std::vector<Rect> MovingCards() const {
    std::vector<Rect> r;
    auto add = [&](const auto& cards) {
      for (const Card& c : cards)
        if (c.Moving) r.push_back(CardRect(c));
    };
    add(g.Deck), add(g.TrickCards), add(g.HandHuman), add(g.HandOne), add(g.HandTwo),
        add(g.DiscardPile);
    return r;
  }

  // What the table paints after the hands: signs, the open menu, the deck stack,
  // plus anything in flight and the cursor.
  std::vector<Rect> AfterHands() const {
    std::vector<Rect> r = MovingCards();
    r.push_back(CursorBox());
    for (size_t s = 0; s <= 3; ++s) {
      const SeatBanner& b = g.SeatBanners[s];
      if (b.Shown && g.SignImages[static_cast<size_t>(b.Image)]) {
        const Surface& p = *g.SignImages[static_cast<size_t>(b.Image)];
        const int x = RoundHalfEven(b.XPos), y = RoundHalfEven(b.YPos);
        r.push_back({x, y, x + p.Width(), y + p.Height()});
      }
    }
    if (g.ContractMenuOpen)
      for (int k = 0; k <= 5; ++k)
        if (g.MenuButtons[static_cast<size_t>(k)].Shown) {
          const MenuButton& b = g.MenuButtons[static_cast<size_t>(k)];
          r.push_back({b.XPos, b.YPos, b.XPos + 270, b.YPos + 60});
        }
    for (int i = std::max(0, g.DeckPos - 1); i <= std::min(51, g.DeckPos + 7); ++i)
      if (g.Deck[static_cast<size_t>(i)].InUse)
        r.push_back(CardRect(g.Deck[static_cast<size_t>(i)]));
    return r;
  }

  void VerifyCommon() {
    EXPECT_EQ(framecheck::CountPixels(Frame(), kKeyMagenta), 0) << "colour-key pixels on the frame";
    EXPECT_TRUE(Shown(CompareText(Frame(), *g.FontDeluxe, 5, 572, kMarkText, {CursorBox()})))
        << "the mark";
    EXPECT_TRUE(
        Shown(CompareText(Frame(), *g.FontDigit, 700, 572, ClockText(g.Sys->Now()), {CursorBox()})))
        << "the clock";
  }

  // Every card of a hand shows its face (the human's) or its back where no later
  // card of the hand covers it; the human's selected cards carry the frame.
  void VerifyHand(const Hand& hand, bool faces, std::vector<Rect> above) {
    for (int i = 15; i >= 0; --i) {
      const Card& c = hand[static_cast<size_t>(i)];
      if (!c.InUse || c.Moving) continue;
      const Rect r = CardRect(c);
      const Surface& picture = faces ? *g.CardFaces[static_cast<size_t>(c.CardIndex)] : *g.CardBack;
      // A card in flight may hide a whole stretch of a hand for this frame.
      bool underFlight = false;
      for (const Rect& m : MovingCards())
        underFlight |= m.Left < r.Right && r.Left < m.Right && m.Top < r.Bottom && r.Top < m.Bottom;
      EXPECT_TRUE(Shown(ComparePicture(Frame(), picture, r.Left, r.Top, r, above,
                                       c.Selected ? g.HighlightFrame.get() : nullptr),
                        underFlight ? 0 : 200))
          << "hand entry " << i << (c.Selected ? " (selected)" : "");
      if (faces) {
        const Comparison frame =
            ComparePicture(Frame(), *g.HighlightFrame, r.Left, r.Top, r, above);
        if (c.Selected) {
          EXPECT_TRUE(Shown(frame, 100)) << "the frame on hand entry " << i;
        } else {
          EXPECT_GT(frame.Differing, 0) << "a frame on the unselected hand entry " << i;
        }
      }
      above.push_back(r);
    }
  }

  void VerifyAllHands() {
    const std::vector<Rect> after = AfterHands();
    VerifyHand(g.HandHuman, true, after);
    std::vector<Rect> aboveOne = after;
    for (const Card& c : g.HandHuman)
      if (c.InUse) aboveOne.push_back(CardRect(c));
    VerifyHand(g.HandOne, false, aboveOne);
    std::vector<Rect> aboveTwo = aboveOne;
    for (const Card& c : g.HandOne)
      if (c.InUse) aboveTwo.push_back(CardRect(c));
    VerifyHand(g.HandTwo, false, aboveTwo);
  }

  void VerifyMidDeal() {
    VerifyAllHands();
    // The card in flight lies on top of everything, face up when bound for the human.
    const Card& moving = g.Deck[static_cast<size_t>(g.DeckPos - 1)];
    ASSERT_TRUE(moving.Moving);
    const Rect m = CardRect(moving);
    EXPECT_TRUE(
        Shown(ComparePicture(Frame(), moving.FaceUp ? *g.CardFaces[moving.CardIndex] : *g.CardBack,
                             m.Left, m.Top, m, {CursorBox()}),
              5000))
        << "the card in flight";
    // The next card to deal shows its back on top of the deck.
    const Card& top = g.Deck[static_cast<size_t>(g.DeckPos)];
    const Rect t = CardRect(top);
    EXPECT_TRUE(
        Shown(ComparePicture(Frame(), *g.CardBack, t.Left, t.Top, t, {m, CursorBox()}), 100))
        << "the top of the deck";
    // Deal 1: the turned trump card shows its face below the deck.
    const Card& trump = g.Deck[51];
    ASSERT_TRUE(trump.InUse && trump.FaceUp);
    const Rect tr = CardRect(trump);
    std::vector<Rect> overTrump = {m, CursorBox()};
    for (int i = g.DeckPos - 1; i <= g.DeckPos + 6; ++i)
      overTrump.push_back(CardRect(g.Deck[static_cast<size_t>(i)]));
    EXPECT_TRUE(Shown(
        ComparePicture(Frame(), *g.CardFaces[trump.CardIndex], tr.Left, tr.Top, tr, overTrump),
        3000))
        << "the trump card under the deck";
    // The talon so far: backs, the last one on top.
    ASSERT_GT(g.TalonCount, 0);
    overTrump.push_back(tr);
    for (int i = g.TalonCount - 1; i >= 0; --i) {
      const Rect r = CardRect(g.Talon[static_cast<size_t>(i)]);
      if (i == g.TalonCount - 1) {
        EXPECT_TRUE(Shown(ComparePicture(Frame(), *g.CardBack, r.Left, r.Top, r, overTrump), 5000))
            << "talon";
      }
      overTrump.push_back(r);
    }
  }

  void VerifyDiscardSelection() {
    EXPECT_EQ(SelectedHumanCards(g), 2);
    VerifyAllHands();
    // The talon now lies in the deck; its thirteenth card, painted before the
    // stack, shows only its back where the stack leaves it uncovered.
    const Card& last = g.Deck[51];
    if (g.TalonInDeck && last.InUse && !last.Moving) {
      std::vector<Rect> above = AfterHands();
      for (const Hand* h : {&g.HandHuman, &g.HandOne, &g.HandTwo})
        for (const Card& c : *h)
          if (c.InUse) above.push_back(CardRect(c));
      for (int i = 0; i < g.TrickCount; ++i)
        above.push_back(CardRect(g.TrickCards[static_cast<size_t>(i)]));
      const Rect r = CardRect(last);
      const Comparison c = ComparePicture(Frame(), *g.CardBack, r.Left, r.Top, r, above);
      EXPECT_TRUE(Shown(c, 0)) << "the thirteenth talon card";
    }
  }

  void VerifyTrick() {
    std::vector<Rect> above = AfterHands();
    for (const Hand* h : {&g.HandHuman, &g.HandOne, &g.HandTwo})
      for (const Card& c : *h)
        if (c.InUse) above.push_back(CardRect(c));
    for (int k = 2; k >= 0; --k) {
      const Card& c = g.TrickCards[static_cast<size_t>(k)];
      const TableSlot& slot = g.TableSlots[static_cast<size_t>(c.SlotIndex)];
      const Rect r = CardRect(c);
      EXPECT_GE(r.Left, slot.X - 8) << "trick card " << k;
      EXPECT_LE(r.Left, slot.X + 20 + 8) << "trick card " << k;
      EXPECT_TRUE(
          Shown(ComparePicture(Frame(), *g.CardFaces[c.CardIndex], r.Left, r.Top, r, above), 300))
          << "trick card " << k;
      above.push_back(r);
    }
    VerifyAllHands();
  }

  void VerifyContractMenu() {
    ASSERT_EQ(ShownMenuButtons(g), 4);
    for (int k = 0; k <= 3; ++k) {
      const MenuButton& b = g.MenuButtons[static_cast<size_t>(k)];
      EXPECT_EQ(b.XPos, 325);
      EXPECT_EQ(b.YPos, 360 - 60 * k);
      EXPECT_TRUE(Shown(ComparePicture(Frame(), *g.MenuImages[static_cast<size_t>(k)], 325,
                                       360 - 60 * k, {CursorBox()}),
                        5000))
          << "menu entry " << k;
    }
    VerifyAllHands();

    // With three entries (0, 2, 3) they close up from y = 360, and a click lands
    // on what is drawn there.
    g.MenuButtons[1].Shown = false;
    PlaceMenuButtons(g);
    DrawBackground(g);
    DrawScorePageTab(g);
    DrawTable(g);
    DrawCursor(g);
    const Surface& screen = g.Sys->BackBuffer();
    const int ys[] = {360, 0, 300, 240};
    for (const int k : {0, 2, 3}) {
      EXPECT_EQ(g.MenuButtons[static_cast<size_t>(k)].YPos, ys[k]);
      EXPECT_TRUE(Shown(
          ComparePicture(screen, *g.MenuImages[static_cast<size_t>(k)], 325, ys[k], {CursorBox()}),
          5000))
          << "three entries: entry " << k;
    }
    EXPECT_TRUE(Shown(
        ComparePicture(screen, *g.Background, 0, 0, Rect{325, 180, 595, 240}, {CursorBox()}), 5000))
        << "nothing above the third entry";
    ApplyHumanMove(g, LeftClickMove(g, 460, 270));
    EXPECT_EQ(g.Contract, 3);
    EXPECT_EQ(g.TrumpSuit, 3);
    EXPECT_FALSE(g.ContractMenuOpen);
  }

  // The score page alone over the background: the header, a row per deal of the
  // sheet (restarted after nine), the totals and, after deal 12, the result.
  void VerifyScorePage(int deals) {
    ASSERT_EQ(static_cast<int>(scores_.Scores.size()), deals);
    std::vector<std::array<int, 3>> rows;
    if (deals <= 9) {
      rows = scores_.Scores;
    } else {
      std::array<int, 3> first9{};
      for (int d = 0; d < 9; ++d)
        for (int s = 0; s < 3; ++s) first9[s] += scores_.Scores[d][s];
      rows.push_back(first9);
      rows.insert(rows.end(), scores_.Scores.begin() + 9, scores_.Scores.end());
    }
    std::array<int, 3> totals{};
    for (const auto& d : scores_.Scores)
      for (int s = 0; s < 3; ++s) totals[s] += d[s];

    struct Line {
      int font, y;
      std::string text;
    };
    std::vector<Line> lines = {{0, 94, "   Me  " + g.OpponentNameA + "  " + g.OpponentNameB}};
    for (size_t n = 1; n <= rows.size(); ++n)
      lines.push_back({static_cast<int>(n), 94 + 31 * static_cast<int>(n),
                       Fields(rows[n - 1][0], rows[n - 1][1], rows[n - 1][2])});
    lines.push_back({9, 438, Fields(totals[0], totals[1], totals[2])});
    if (deals == 12)
      lines.push_back(
          {10, 469, totals[0] < totals[1] || totals[0] < totals[2] ? "We lost!" : "We Won!"});

    std::vector<Rect> written = {CursorBox()};
    for (const Line& l : lines) {
      EXPECT_TRUE(Shown(CompareText(Frame(), *g.RowFonts[static_cast<size_t>(l.font)], 213, l.y,
                                    l.text, {CursorBox()}),
                        20))
          << "score line at y " << l.y << ": \"" << l.text << "\"";
      written.push_back({213, l.y, 213 + 17 * static_cast<int>(l.text.size()) + 2, l.y + 27});
    }
    const Rect rule1{223, 117, 223 + g.LineHorz1->Width(), 117 + g.LineHorz1->Height()};
    const Rect rule2{223, 430, 223 + g.LineHorz2->Width(), 430 + g.LineHorz2->Height()};
    EXPECT_TRUE(Shown(ComparePicture(Frame(), *g.LineHorz1, 223, 117, written), 10))
        << "upper rule";
    EXPECT_TRUE(Shown(ComparePicture(Frame(), *g.LineHorz2, 223, 430, written), 10))
        << "lower rule";

    // Nothing else on the page, and nothing of the table beside it.
    std::vector<Rect> onPage = written;
    onPage.push_back(rule1);
    onPage.push_back(rule2);
    EXPECT_TRUE(Shown(ComparePicture(Frame(), *g.ScorePage, 156, 4, onPage), 100000)) << "the page";
    const Rect page{156, 4, 156 + g.ScorePage->Width(), 4 + g.ScorePage->Height()};
    const Rect mark{5, 572, 5 + 17 * 14 + 2, 599}, clock{700, 572, 800, 599};
    std::vector<Rect> notTable = {page, mark, clock, CursorBox()};
    EXPECT_TRUE(Shown(ComparePicture(Frame(), *g.Background, 0, 0, notTable), 100000))
        << "the table beside the page";
  }

  MatchFixture fx{kSeed};
  Game& g = fx.G;
  DealScores scores_;
  std::unique_ptr<ScriptedPlayer> player_;
};

TEST_F(MatchFrames, SeededMatchShowsWhatAPersonSees) {
  std::vector<Moment> moments;
  for (FrameMoment& m : TableMoments()) {
    Moment moment;
    moment.What = m;
    const std::string& n = m.Name;
    if (n == "01-mid-deal") moment.Verify = [this] { VerifyMidDeal(); };
    if (n == "02-discards-selected") moment.Verify = [this] { VerifyDiscardSelection(); };
    if (n == "03-contract-menu") {
      // The human may name the contract in the frame after the menu opens.
      moment.Verify = [this] { VerifyContractMenu(); };
      moment.Near = [](const Game& s) {
        return s.GameState == kStateAnnounceContract ||
               (s.GameState == kStatePaused && s.StateBeforeDelay == kStateAnnounceContract);
      };
    }
    if (n == "04-trick-of-three") moment.Verify = [this] { VerifyTrick(); };
    for (const int deal : {1, 10, 12}) {
      if (!n.ends_with("-score-page-deal-" + std::to_string(deal))) continue;
      moment.Verify = [this, deal] { VerifyScorePage(deal); };
      // A click may leave the page in the frame after it shows: draw from the last trick on.
      moment.Near = [deal](const Game& s) { return s.DealNumber == deal && s.CardsPlayed >= 36; };
    }
    ASSERT_TRUE(moment.Verify) << n;
    moments.push_back(std::move(moment));
  }
  Walk(moments, 12 * 20000);
}

}  // namespace
}  // namespace zandivar
