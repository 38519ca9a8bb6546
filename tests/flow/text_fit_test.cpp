// Every text the aids can write over the table, laid out with the real font:
// the status line in every phase with the longest names and numbers, the
// panel of keys, the pause sign, the scores page's line and the last trick's
// name. Each lies inside its box, uses glyphs the font has, and no box reaches
// over another text or anything resting on the table while it shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "flow/card_motion.h"
#include "flow/play_aids.h"
#include "flow/status_text.h"
#include "state/card_tables.h"
#include "state/state_names.h"
#include "support/assets_fixture.h"
#include "table/aid_drawing.h"
#include "table/compute_layout.h"
#include "table/draw_table.h"
#include "table/status_line.h"

namespace zandivar {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

std::string Show(const Rect& r) {
  return "(" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ") - (" +
         std::to_string(r.Right) + ", " + std::to_string(r.Bottom) + ")";
}

struct TextFit : AssetsFixture {
  void SetUp() override {
    g.SlowAnimation = false;
    ComputeLayout(g);
    SetTableSlots(g);
  }
  // Where a card may lie when it rests at (x, y) with a random spread of
  // (sx, sy) added.
  static Rect Spread(int x, int y, int sx, int sy) {
    return {x, y, x + sx - 1 + 102, y + sy - 1 + 153};
  }

  // What rests on the table whatever the phase: piles, hands, deck, signs of
  // the opponents, the score page's tab, the mark and the clock.
  std::vector<std::pair<std::string, Rect>> Furniture() const {
    std::vector<std::pair<std::string, Rect>> f = {
        {"talon",
         Spread(g.TableMarginX, g.TableMarginY + 235, g.DiscardScatterX, g.DiscardScatterY)},
        {"discard pile",
         Spread(g.DiscardBaseX - 15, g.HumanHandY - 10, g.DiscardScatterX, g.DiscardScatterY)},
        {"won pile 0", Spread(g.WonPileX0, g.WonPileY0, g.GatherScatterX, g.GatherScatterY)},
        {"won pile 1", Spread(g.WonPileX1, g.WonPileY1 - 20, g.GatherScatterX, g.GatherScatterY)},
        {"won pile 2", Spread(g.WonPileX2, g.WonPileY2 - 20, g.GatherScatterX, g.GatherScatterY)},
        {"deck", Spread(g.TableMarginX, g.TableMarginY, g.DeckOffsetX + 1, 1)},
        {"hand 0", {g.HandX0, g.HandY0, g.HandX0 + 15 * g.HandStep0 + 102, g.HandY0 + 153}},
        {"hand 1", {g.HandX1, g.HandY1, g.HandX1 + 15 * g.HandStep1 + 102, g.HandY1 + 153}},
        {"hand 2", {g.HandX2, g.HandY2, g.HandX2 + 15 * g.HandStep2 + 102, g.HandY2 + 153}},
        {"sign 1", {520, 160, 790, 220}},
        {"sign 2", {g.HandX2, 160, g.HandX2 + 270, 220}},
        {"score page tab", {780, 5, 800, 5 + g.ScorePage->LogicalHeight()}},
        {"mark", g.FontDeluxe->TextRect(5, g.ClockY, kMarkText)},
        {"clock", g.FontDigit->TextRect(g.ClockX, g.ClockY, ClockText({12, 0}))},
    };
    return f;
  }

  // Every status text of a sweep over the phases, seats and counts, with the
  // longest names: (deal, detail, prompt) as sets.
  std::array<std::set<std::string>, 3> StatusTexts() {
    g.OpponentNameA = "Mary", g.OpponentNameB = "Luke";
    g.Players[0].Quota = 6, g.Players[1].Quota = 6, g.Players[2].Quota = 6;
    g.WonIdCount0 = g.WonIdCount1 = g.WonIdCount2 = 39;
    // A diamond led; the human holds diamonds: "Follow diamonds".
    g.TrickCount = 1;
    g.TrickCards[0].CardIndex = 1;  // AD
    g.HandHuman[0].CardIndex = 5;   // 2D
    g.HandHuman[0].InUse = true;
    std::array<std::set<std::string>, 3> texts;
    const char* states[] = {kStateDummyInitialDelay, kStateBriscolaCard,     kStateDealingTalon,
                            kStateDealingCards,      kStateAnnounceContract, kStateSelectDiscard,
                            kStateRefillCards,       kStateNormalPlay,       kStateGathering,
                            kStateGettingCards,      kStateGatherHand,       kStateEndOfMatch};
    for (int deal = 1; deal <= 12; ++deal)
      for (const char* state : states)
        for (int seat = 0; seat < 3; ++seat)
          for (int variant = 0; variant < 64; ++variant) {
            g.DealNumber = deal;
            g.GameState = state;
            g.StateBeforeSort = state;
            g.ActivePlayer = seat;
            g.Contract = deal <= 6 ? 2 : (deal <= 9 ? 4 : 5);
            g.TrumpSuit = deal <= 6 ? 2 : 4;
            g.WaitingForHuman = true;
            g.HumanInputLocked = false;
            g.ContractMenuOpen = (variant & 1) != 0;
            g.LastInputWasKey = (variant & 2) != 0;
            g.HintShown = (variant & 4) != 0;
            g.HintMarkCount = (variant & 8) ? 13 : variant % 2;
            g.Notice = (variant & 16) ? kSoundOffNotice : "";
            g.DeckPos = (variant & 32) ? 52 : 39;
            for (int i = 1; i < 16; ++i) g.HandHuman[i].Selected = (variant & 8) && i <= 13;
            const StatusText t = StatusLineText(g);
            texts[0].insert(t.Deal);
            texts[1].insert(t.Detail);
            texts[2].insert(t.Prompt);
          }
    return texts;
  }

  // The rows of at that the text's glyphs ink (a cell keeps a clear row or
  // more above and below most glyphs).
  Rect Inked(const std::string& text, const Rect& at) const {
    const Surface& sheet = *g.FontDeluxe->Sheet;
    int top = at.Height(), bottom = 0;
    for (const char c : text) {
      const Rect cell = g.FontDeluxe->CellRect(static_cast<unsigned char>(c));
      for (int y = cell.Top; y < cell.Bottom; ++y)
        for (auto [span, end] = sheet.OpaqueSpans(y); span != end; ++span)
          if (span->first < cell.Right && span->first + span->second > cell.Left) {
            top = std::min(top, y - cell.Top), bottom = std::max(bottom, y - cell.Top + 1);
            break;
          }
    }
    return {at.Left, at.Top + top, at.Right, at.Top + std::max(top, bottom)};
  }

  // The text's cells lie inside the box and its ink on nothing of the table.
  ::testing::AssertionResult Fits(const std::string& text, const Rect& at, const Rect& box,
                                  const std::vector<std::pair<std::string, Rect>>& around = {}) {
    for (const char c : text)
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
        return ::testing::AssertionFailure() << "\"" << text << "\" has a character the font lacks";
    if (!Inside(at, box))
      return ::testing::AssertionFailure()
             << "\"" << text << "\" takes " << Show(at) << ", outside " << Show(box);
    const Rect ink = Inked(text, at);
    for (const auto& [name, r] : around)
      if (Overlap(ink, r))
        return ::testing::AssertionFailure() << "\"" << text << "\" reaches over the " << name;
    return ::testing::AssertionSuccess();
  }
};

TEST_F(TextFit, StatusLineTextsLieInTheirBoxesAndTheBoxesOnNothing) {
  ASSERT_EQ(assets.Error(), "");
  const Rect boxes[3] = {kStatusDealBox, kStatusDetailBox, kStatusPromptBox};
  const auto texts = StatusTexts();
  const auto furniture = Furniture();
  for (int place = 0; place < 3; ++place) {
    EXPECT_GT(texts[place].size(), 3u) << "place " << place;
    for (const std::string& t : texts[place])
      EXPECT_TRUE(Fits(t, g.FontDeluxe->TextRect(boxes[place].Left, boxes[place].Top, t),
                       boxes[place], furniture));
    for (int other = place + 1; other < 3; ++other)
      EXPECT_FALSE(Overlap(boxes[place], boxes[other])) << place << " " << other;
  }
  // The upper two are empty while the contract menu or the human's sign lies over them.
  g.ContractMenuOpen = true;
  EXPECT_EQ(StatusLineText(g).Deal + StatusLineText(g).Detail, "");
}

TEST_F(TextFit, PanelSignAndPageTextsLieInTheirPlaces) {
  ASSERT_EQ(assets.Error(), "");
  const Rect panel{kKeysPanelX + 2, kKeysPanelY + 2, kKeysPanelX + kKeysPanelWidth - 2,
                   kKeysPanelY + kKeysPanelHeight - 2};
  Rect last{};
  for (size_t i = 0; i < std::size(kKeysPanelLines); ++i) {
    const Rect at = KeysPanelLineRect(g, i);
    EXPECT_TRUE(Fits(kKeysPanelLines[i], at, panel));
    EXPECT_FALSE(Overlap(at, last)) << kKeysPanelLines[i];
    last = at;
  }
  EXPECT_TRUE(Fits(kPauseText, PauseTextRect(g),
                   {kPausePanelX + 2, kPausePanelY + 2, kPausePanelX + kPausePanelWidth - 2,
                    kPausePanelY + kPausePanelHeight - 2}));
  // Under the score sheet, above the mark and the clock.
  const Rect back = g.FontDeluxe->TextRect(kScoresReturnX, kScoresReturnY, kScoresReturnText);
  EXPECT_TRUE(Fits(kScoresReturnText, back, {0, 0, 800, g.ClockY}));
  EXPECT_GE(back.Top, g.ScoreSheetY + g.ScorePage->LogicalHeight() - 40);

  // The last trick's name, for the trick cards at either end of their spread:
  // above them, below the opponents' hands.
  const auto furniture = Furniture();
  for (const int spread : {0, 1}) {
    g.LastTrickCount = 3;
    for (int s = 0; s < 3; ++s) {
      Card& c = g.LastTrick[static_cast<size_t>(s)];
      c.XPos = static_cast<float>(g.TableSlots[s].X + spread * (g.PlayScatterX - 1));
      c.YPos = static_cast<float>(g.TableSlots[s].Y + spread * (g.PlayScatterY - 1));
      c.Width = 102, c.Height = 153;
    }
    EXPECT_TRUE(Fits(kLastTrickText, LastTrickLabelRect(g), {0, 0, 780, 600}, furniture));
  }
}

}  // namespace
}  // namespace zandivar
