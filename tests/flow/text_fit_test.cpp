// Every text the aids and the score page write over the table, laid out with
// the real fonts in every language (English, each catalogue, the
// pseudo-language): the status line in every phase with the longest names and
// numbers, the panel of keys, the pause sign, the scores page's line, the last
// trick's name, the score sheet's heading and the match result. Each lies
// inside its box and uses glyphs its font has, and no box reaches over another
// text or anything resting on the table while it shows. The pseudo-language's
// texts, 40 % longer, must show they came from the catalogue and find their
// glyphs; they must hold their place where its English leaves room for 40 %
// more (the status line's places hold 37, 30 and 25 characters, and the
// English fills them).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "flow/card_motion.h"
#include "flow/play_aids.h"
#include "flow/status_text.h"
#include "platform/glyph_cells.h"
#include "platform/translation.h"
#include "platform/utf8.h"
#include "state/card_tables.h"
#include "state/state_names.h"
#include "support/assets_fixture.h"
#include "support/languages.h"
#include "table/aid_drawing.h"
#include "table/compute_layout.h"
#include "table/draw_table.h"
#include "table/score_page.h"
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

std::string CodeName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// Whether the font's sheet has a glyph for c: its cell, inked unless c is a space.
bool HasGlyph(const BitmapFont& font, char32_t c) {
  if (!font.HasCell(c)) return false;
  if (IsSpaceCharacter(c)) return true;
  const Rect cell = font.CellRect(c);
  for (int y = cell.Top; y < cell.Bottom; ++y)
    for (auto [span, end] = font.Sheet->OpaqueSpans(y); span != end; ++span)
      if (span->first < cell.Right && span->first + span->second > cell.Left) return true;
  return false;
}

::testing::AssertionResult Glyphs(const BitmapFont& font, const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    if (!HasGlyph(font, c))
      return ::testing::AssertionFailure()
             << "\"" << text << "\" has a character the font lacks: " << CodeName(c);
  }
  return ::testing::AssertionSuccess();
}

struct TextFit : AssetsFixture, ::testing::WithParamInterface<std::string> {
  void SetUp() override {
    ASSERT_EQ(assets.Error(), "");
    g.SlowAnimation = false;
    ComputeLayout(g);
    SetTableSlots(g);
  }
  bool Pseudo() const { return GetParam() == kPseudoLanguage; }
  // From here on the texts are in the test's language.
  void UseTheLanguage() {
    language_ = std::make_unique<UsingLanguage>(GetParam());
    if (GetParam() == kEnglish || Pseudo()) return;
    ASSERT_TRUE(std::filesystem::exists(CatalogueFile(GetParam()))) << CatalogueFile(GetParam());
    ASSERT_STRNE(Tr("Dealing"), "Dealing") << "the " << GetParam() << " catalogue is not used";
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
          for (int variant = 0; variant < 256; ++variant) {
            g.DealNumber = deal;
            g.GameState = state;
            g.StateBeforeSort = state;
            g.ActivePlayer = seat;
            g.Contract = deal <= 6 ? 2 : (deal <= 9 ? 4 : 5);
            // Each suit's trumps and each suit led, over the variants.
            const int suit = (variant >> 6) & 3;
            g.TrumpSuit = deal <= 6 ? suit : 4;
            g.TrickCards[0].CardIndex = suit;  // the ace of the suit
            g.HandHuman[0].CardIndex = suit + 4;
            g.WaitingForHuman = true;
            g.HumanInputLocked = false;
            g.ContractMenuOpen = (variant & 1) != 0;
            g.LastInputWasKey = (variant & 2) != 0;
            g.HintShown = (variant & 4) != 0;
            g.HintMarkCount = (variant & 8) ? 13 : variant % 2;
            g.Notice = (variant & 16) ? Tr(kSoundOffNotice) : "";
            g.DeckPos = (variant & 32) ? 52 : 39 + variant % 13;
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
    for (size_t i = 0; i < text.size();) {
      const Rect cell = g.FontDeluxe->CellRect(NextCodePoint(text, i));
      for (int y = cell.Top; y < cell.Bottom; ++y)
        for (auto [span, end] = sheet.OpaqueSpans(y); span != end; ++span)
          if (span->first < cell.Right && span->first + span->second > cell.Left) {
            top = std::min(top, y - cell.Top), bottom = std::max(bottom, y - cell.Top + 1);
            break;
          }
    }
    return {at.Left, at.Top + top, at.Right, at.Top + std::max(top, bottom)};
  }

  // How a text is placed in its box: from the box's left, or centred in it.
  enum class Placed { FromLeft, Centred };

  // The text (FontDeluxe) has its glyphs, lies inside the box and inks nothing
  // of the table; in the pseudo-language it shows it passed the catalogue and
  // is held to the box only where its English (englishChars long) leaves room
  // for 40 % more.
  ::testing::AssertionResult Fits(const std::string& text, const Rect& at, const Rect& box,
                                  size_t englishChars,
                                  const std::vector<std::pair<std::string, Rect>>& around = {},
                                  Placed placed = Placed::FromLeft) {
    if (auto glyphs = Glyphs(*g.FontDeluxe, text); !glyphs) return glyphs;
    if (Pseudo() && !text.empty() && !HasPseudoPart(text))
      return ::testing::AssertionFailure() << "\"" << text << "\" did not pass the catalogue";
    const int room = placed == Placed::Centred ? box.Width() : box.Right - at.Left;
    const auto longer = static_cast<int>((englishChars * 7 + 4) / 5);
    if (Pseudo() && longer * (g.FontDeluxe->width - 2) + 2 > room)
      return ::testing::AssertionSuccess();
    if (!Inside(at, box))
      return ::testing::AssertionFailure()
             << "\"" << text << "\" takes " << Show(at) << ", outside " << Show(box);
    const Rect ink = Inked(text, at);
    for (const auto& [name, r] : around)
      if (Overlap(ink, r))
        return ::testing::AssertionFailure() << "\"" << text << "\" reaches over the " << name;
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<UsingLanguage> language_;
};

size_t Longest(const std::set<std::string>& texts) {
  size_t n = 0;
  for (const std::string& t : texts) n = std::max(n, CodePointCount(t));
  return n;
}

TEST_P(TextFit, StatusLineTextsLieInTheirBoxesAndTheBoxesOnNothing) {
  const Rect boxes[3] = {kStatusDealBox, kStatusDetailBox, kStatusPromptBox};
  const auto english = StatusTexts();
  UseTheLanguage();
  const auto texts = StatusTexts();
  const auto furniture = Furniture();
  for (int place = 0; place < 3; ++place) {
    EXPECT_GT(texts[place].size(), 3u) << "place " << place;
    for (const std::string& t : texts[place])
      EXPECT_TRUE(Fits(t, g.FontDeluxe->TextRect(boxes[place].Left, boxes[place].Top, t),
                       boxes[place], Longest(english[place]), furniture));
    for (int other = place + 1; other < 3; ++other)
      EXPECT_FALSE(Overlap(boxes[place], boxes[other])) << place << " " << other;
  }
  // The upper two are empty while the contract menu or the human's sign lies over them.
  g.ContractMenuOpen = true;
  EXPECT_EQ(StatusLineText(g).Deal + StatusLineText(g).Detail, "");
}

TEST_P(TextFit, PanelSignAndPageTextsLieInTheirPlaces) {
  UseTheLanguage();
  const Rect panel{kKeysPanelX + 2, kKeysPanelY + 2, kKeysPanelX + kKeysPanelWidth - 2,
                   kKeysPanelY + kKeysPanelHeight - 2};
  Rect last{};
  for (size_t i = 0; i < std::size(kKeysPanelLines); ++i) {
    const Rect at = KeysPanelLineRect(g, i);
    const std::string line = Tr(kKeysPanelLines[i]);
    EXPECT_TRUE(Fits(line, at, panel, CodePointCount(kKeysPanelLines[i])));
    EXPECT_FALSE(Overlap(at, last)) << line;
    last = at;
  }
  EXPECT_TRUE(Fits(Tr(kPauseText), PauseTextRect(g),
                   {kPausePanelX + 2, kPausePanelY + 2, kPausePanelX + kPausePanelWidth - 2,
                    kPausePanelY + kPausePanelHeight - 2},
                   CodePointCount(kPauseText), {}, Placed::Centred));
  // Under the score sheet, above the mark and the clock.
  const std::string back = Tr(kScoresReturnText);
  const Rect backAt = g.FontDeluxe->TextRect(kScoresReturnX, kScoresReturnY, back);
  EXPECT_TRUE(
      Fits(back, backAt, {kScoresReturnX, 0, 800, g.ClockY}, CodePointCount(kScoresReturnText)));
  EXPECT_GE(backAt.Top, g.ScoreSheetY + g.ScorePage->LogicalHeight() - 40);

  // The last trick's name, for the trick cards at either end of their spread:
  // above them, centred between the opponents' hands.
  const auto furniture = Furniture();
  const auto hand = [&](const char* name) {
    return std::find_if(furniture.begin(), furniture.end(),
                        [&](const auto& f) { return f.first == name; })
        ->second;
  };
  for (const int spread : {0, 1}) {
    g.LastTrickCount = 3;
    for (int s = 0; s < 3; ++s) {
      Card& c = g.LastTrick[static_cast<size_t>(s)];
      c.XPos = static_cast<float>(g.TableSlots[s].X + spread * (g.PlayScatterX - 1));
      c.YPos = static_cast<float>(g.TableSlots[s].Y + spread * (g.PlayScatterY - 1));
      c.Width = 102, c.Height = 153;
    }
    const Rect at = LastTrickLabelRect(g);
    const int centre = (at.Left + at.Right) / 2;
    const int half = std::min(centre - hand("hand 2").Right, hand("hand 1").Left - centre);
    EXPECT_TRUE(Fits(Tr(kLastTrickText), at, {centre - half, 0, centre + half, 600},
                     CodePointCount(kLastTrickText), furniture, Placed::Centred));
  }
}

// The heading and the match result, in the score rows' handwriting, on the
// score sheet; the human's name right-aligned over its column in any language.
TEST_P(TextFit, ScoreSheetHeadingAndResultLieOnTheSheet) {
  UseTheLanguage();
  const Rect sheet{g.ScoreSheetX, g.ScoreSheetY, g.ScoreSheetX + g.ScorePage->LogicalWidth(),
                   g.ScoreSheetY + g.ScorePage->LogicalHeight()};
  const int x = g.ScoreTextX - 60;
  const BitmapFont& hand = *g.RowFonts[0];
  std::vector<std::pair<std::string, Rect>> lines = {
      {ScoreHeading("Mary", "Luke"), hand.TextRect(x, g.ScoreTextY, ScoreHeading("Mary", "Luke"))}};
  for (const char* result : {"We lost!", "We Won!"})
    lines.push_back({Tr(result), hand.TextRect(x, g.ScoreResultY, Tr(result))});
  for (const auto& [text, at] : lines) {
    EXPECT_TRUE(Glyphs(hand, text));
    EXPECT_TRUE(Inside(at, sheet)) << "\"" << text << "\" takes " << Show(at);
    EXPECT_TRUE(!Pseudo() || HasPseudoPart(text)) << text;
  }
  // The names start where the English puts them: after five places and two spaces.
  EXPECT_EQ(lines[0].first.substr(lines[0].first.size() - 10), "Mary  Luke");
  EXPECT_EQ(CodePointCount(lines[0].first), Pseudo() ? CodePointCount(HumanName()) + 12 : 17u);
}

std::string LanguageName(const ::testing::TestParamInfo<std::string>& language) {
  return language.param;
}
INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(CheckedLanguages()), LanguageName);

// The characters every catalogue uses are on the text sheets, with a glyph.
TEST(CatalogueGlyphs, EveryCharacterOfTheCataloguesIsOnTheSheets) {
  LoadedAssets assets;
  ASSERT_EQ(assets.Error(), "");
  for (const std::string& language : CatalogueLanguages()) {
    std::ifstream po(std::string(ZANDIVAR_SOURCE_DIR) + "/po/" + language + ".po");
    ASSERT_TRUE(po) << language;
    std::set<char32_t> used;
    bool translation = false;
    for (std::string line; std::getline(po, line);) {
      if (line.rfind("msgid", 0) == 0) translation = false;
      if (line.rfind("msgstr", 0) == 0) translation = true;
      if (!translation || line.empty() || line[0] == '#') continue;
      const std::string text = line.substr(line.find('"'));
      for (size_t i = 0; i < text.size();) used.insert(NextCodePoint(text, i));
    }
    EXPECT_GT(used.size(), 40u) << language;
    for (const char32_t c : used) {
      if (c < 32) continue;
      EXPECT_TRUE(HasGlyph(*assets.g.FontDeluxe, c)) << language << " " << CodeName(c);
      EXPECT_TRUE(HasGlyph(*assets.g.FontHand, c)) << language << " " << CodeName(c);
    }
  }
}

}  // namespace
}  // namespace zandivar
