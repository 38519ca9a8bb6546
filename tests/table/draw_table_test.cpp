#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "table/draw_fixture.h"
#include "table/menu_layout.h"
#include "table/score_page.h"

namespace zandivar::drawtest {
namespace {

// The two ties pull in opposite directions: 10.5 must go down and 211.5 up, so neither truncating
// nor rounding half up passes both. A card covers 102 by 153 pixels, which makes (111, 172) the
// last pixel of the first card and x = 112 the first one beyond it.
TEST_F(DrawTest, CardShowsFaceOrBackAtItsPositionRoundedHalfToEven) {
  DrawBackground(g);
  DrawCard(g, Placed(7, 10.5f, 20.5f));          // rounds to (10, 20)
  DrawCard(g, Placed(8, 211.5f, 20.0f, false));  // rounds to (212, 20)
  Card unused = Placed(9, 400, 300);
  unused.InUse = false;
  DrawCard(g, unused);
  EXPECT_EQ(At(10, 20), FaceColour(7));
  EXPECT_EQ(At(111, 172), FaceColour(7));
  EXPECT_EQ(At(112, 20), kBackground);
  EXPECT_EQ(At(10, 19), kBackground);
  EXPECT_EQ(At(211, 20), kBackground);
  EXPECT_EQ(At(212, 20), kCardBack);
  EXPECT_EQ(At(450, 350), kBackground);
}

// Every layer at the same place; taking away the top one shows the one below,
// so the paint order is the table's stacking order.
TEST_F(DrawTest, LayersStackInTableOrder) {
  const float x = 300, y = 250;
  g.DiscardPile[0] = Placed(1, x, y, false);
  g.DiscardPile[0].FaceUp = true;  // shows its face here only to tell it from the talon
  g.DiscardCount = 1;
  g.Talon[0] = Placed(2, x, y);
  g.TalonCount = 1;
  g.WonPile2[0] = Placed(3, x, y, true);  // won cards show their back whatever FaceUp says
  g.WonCount2 = 1;
  // Entry 51 has a paint step of its own beneath the trick. With DeckPos at 0 the deck stack
  // reaches only entries 0 to 7, so the two steps can be told apart here.
  g.Deck[51] = Placed(4, x, y);
  g.TrickCards[0] = Placed(5, x, y);
  g.TrickCount = 1;
  g.HandTwo[0] = Placed(6, x, y);
  g.HandOne[0] = Placed(7, x, y);
  g.HandHuman[0] = Placed(8, x, y);
  g.SeatBanners[3] = {true, x, y, 2};
  g.DeckPos = 0;
  g.Deck[0] = Placed(9, x, y);

  struct Layer {
    const char* name;
    Pixel colour;
    std::function<void()> remove;
  };
  // Listed from the top layer down. Each remove uncovers the next line's colour, so the order of
  // this list is the stacking order under test and a new layer must go in at its painted depth.
  const std::vector<Layer> layers = {
      {"deck stack", FaceColour(9), [&] { g.Deck[0].InUse = false; }},
      {"contract sign", SignColour(2), [&] { g.SeatBanners[3].Shown = false; }},
      {"human hand", FaceColour(8), [&] { g.HandHuman[0].InUse = false; }},
      {"seat 1 hand", FaceColour(7), [&] { g.HandOne[0].InUse = false; }},
      {"seat 2 hand", FaceColour(6), [&] { g.HandTwo[0].InUse = false; }},
      {"trick", FaceColour(5), [&] { g.TrickCount = 0; }},
      {"last deck entry", FaceColour(4), [&] { g.Deck[51].InUse = false; }},
      {"won pile", kCardBack, [&] { g.WonCount2 = 0; }},
      {"talon", FaceColour(2), [&] { g.TalonCount = 0; }},
      {"discard pile", FaceColour(1), [&] { g.DiscardCount = 0; }},
      {"background", kBackground, [] {}},
  };
  for (const Layer& layer : layers) {
    Frame();
    EXPECT_EQ(At(310, 260), layer.colour) << layer.name;
    layer.remove();
  }
}

// With 11 cards the pile is painted from card 0; with 12 it starts at card 1, which leaves x = 15
// bare while x = 35 is still covered. The cards are placed face up, yet backs are expected.
TEST_F(DrawTest, WonPileShowsItsLastElevenCardsFaceDown) {
  for (const int count : {11, 12}) {
    for (int i = 0; i < count; ++i)
      g.WonPile1[static_cast<size_t>(i)] = Placed(i, 10.0f + 20 * i, 300);
    g.WonCount1 = count;
    Frame();
    // Card 0 lies alone at x 10..29; card 1 starts at x 30.
    EXPECT_EQ(At(15, 310), count == 11 ? kCardBack : kBackground) << count << " cards";
    EXPECT_EQ(At(35, 310), kCardBack) << count << " cards";
    EXPECT_EQ(At(10 + 20 * (count - 1) + 50, 310), kCardBack) << count << " cards";
  }
}

// One state of Deck[51] together with ActivePlayer and DeckPos, and the colour expected in the
// middle of the card.
struct LastEntryCase {
  const char* name;
  bool moving, inUse, faceUp;
  int activePlayer, deckPos;
  Pixel want;
};

TEST_F(DrawTest, LastDeckEntryFollowsMotionAndItsOwnFace) {
  // At rest the entry must be in use and its own FaceUp picks the picture. In motion it is painted
  // even when not in use, and FaceUp no longer decides: the face shows for player 0 or while
  // DeckPos is still below 52, the back when the last card goes to an opponent. The resting cases
  // use DeckPos 20 and 39 so that the stack stops short of entry 51.
  const LastEntryCase cases[] = {
      {"turned trump at rest", false, true, true, 1, 20, FaceColour(4)},
      {"thirteenth talon card at rest", false, true, false, 1, 39, kCardBack},
      {"empty entry", false, false, true, 1, 39, kBackground},
      {"drawn by the human", true, false, false, 0, 52, FaceColour(4)},
      {"moving while the deck still holds cards", true, false, false, 2, 50, FaceColour(4)},
      {"last card to an opponent", true, false, true, 2, 52, kCardBack},
  };
  for (const auto& c : cases) {
    g.Deck[51] = Placed(4, 600, 300, c.faceUp);
    g.Deck[51].InUse = c.inUse;
    g.Deck[51].Moving = c.moving;
    g.ActivePlayer = c.activePlayer;
    g.DeckPos = c.deckPos;
    Frame();
    EXPECT_EQ(At(650, 350), c.want) << c.name;
  }
}

// Deck entry i lies at x = 770 - 14 i; a spot near its left edge tells which of
// the overlapping entries was painted last.
TEST_F(DrawTest, DeckStackPaintsAtMostEightCardsAroundDeckPos) {
  struct Range {
    int deckPos, lowest, highest;
  };
  // The stack starts at DeckPos - 1, but not below 0, and runs for eight entries or until 51.
  // DeckPos 10 gives 9 to 16, DeckPos 46 only the seven from 45 to 51.
  for (const Range r : {Range{0, 0, 7}, Range{1, 0, 7}, Range{10, 9, 16}, Range{45, 44, 51},
                        Range{46, 45, 51}, Range{52, 51, 51}}) {
    for (int i = 0; i < 52; ++i) g.Deck[static_cast<size_t>(i)] = Placed(i, 770.0f - 14 * i, 200);
    g.DeckPos = r.deckPos;
    g.Deck[51].FaceUp = true;
    g.Deck[51].InUse = false;  // keep step 4 out of the way: only the stack paints here
    if (r.highest == 51) g.Deck[51].InUse = true;
    Frame();
    for (int i = 0; i < 52; ++i) {
      const auto painted = [&](int k) { return k >= r.lowest && k <= r.highest; };
      // The spot lies on entries i..i+7; the lowest painted one is on top.
      Pixel want = kBackground;
      // Counting down leaves the lowest painted entry in want. For DeckPos 10 and i = 5 the spot
      // lies on entries 5 to 12, of which 9 to 12 are painted, so entry 9 is expected. Values of k
      // past 51 do no harm, as painted() rejects them.
      for (int k = i + 7; k >= i; --k)
        if (painted(k)) want = FaceColour(k);
      ASSERT_EQ(At(772 - 14 * i, 210), want) << "DeckPos " << r.deckPos << ", entry " << i;
    }
  }
}

TEST_F(DrawTest, FrameOnlyAroundSelectedHumanCards) {
  // Cards 28 pixels apart leave a strip of each visible, so a probe 10 pixels in from the left
  // edge meets that card alone.
  for (int i = 0; i < 13; ++i)
    g.HandHuman[static_cast<size_t>(i)] = Placed(i, 190.0f + 28 * i, 420);
  g.HandHuman[2].Selected = true;
  g.HandHuman[12].Selected = true;
  g.HandHuman[12].XPos = 530.5f;  // rounds to 530 with its frame
  g.HandOne[0] = Placed(20, 600, 5, false);
  g.HandOne[0].Selected = true;  // only the human's cards are ever framed
  Frame();
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(At(190 + 28 * i + 10, 421), i == 2 ? kFrame : FaceColour(i)) << "card " << i;
  // Card and frame must round alike: 530.5 puts both at 530, so the frame's sides are at 530 and
  // 530 + 101 = 631. Its middle is see-through and shows the face at 560.
  EXPECT_EQ(At(530, 500), kFrame);
  EXPECT_EQ(At(631, 500), kFrame);
  EXPECT_EQ(At(560, 500), FaceColour(12));
  EXPECT_EQ(At(610, 6), kCardBack);

  g.HandHuman[2].Selected = false;
  Frame();
  EXPECT_EQ(At(190 + 56 + 10, 421), FaceColour(2));
}

// Shown buttons close up without gaps, from y = 360 upward in steps of 60, so button 2 takes the
// place that hidden button 1 would have had. A hidden button keeps its old position, here the 7
// set beforehand.
TEST_F(DrawTest, MenuButtonsStackUpwardInContractOrder) {
  for (const int k : {0, 2, 3}) g.MenuButtons[static_cast<size_t>(k)].Shown = true;
  g.MenuButtons[1].YPos = 7;
  PlaceMenuButtons(g);
  EXPECT_EQ(g.MenuButtons[0].YPos, 360);
  EXPECT_EQ(g.MenuButtons[2].YPos, 300);
  EXPECT_EQ(g.MenuButtons[3].YPos, 240);
  for (const int k : {0, 2, 3}) EXPECT_EQ(g.MenuButtons[static_cast<size_t>(k)].XPos, 325);
  EXPECT_EQ(g.MenuButtons[1].YPos, 7);
}

// Drawing places nothing: the buttons lie where they were placed when shown.
TEST_F(DrawTest, ContractMenuDrawnOnlyWhileOpenWherePlaced) {
  for (const int k : {0, 2, 3}) g.MenuButtons[static_cast<size_t>(k)].Shown = true;
  g.ContractMenuOpen = true;
  Frame();
  EXPECT_EQ(g.MenuButtons[0].YPos, 0);
  PlaceMenuButtons(g);
  g.ContractMenuOpen = false;
  Frame();
  EXPECT_EQ(At(330, 365), kBackground);

  g.ContractMenuOpen = true;
  Frame();
  EXPECT_EQ(At(325, 360), MenuColour(0));
  EXPECT_EQ(At(594, 419), MenuColour(0));
  EXPECT_EQ(At(325, 300), MenuColour(2));
  EXPECT_EQ(At(325, 240), MenuColour(3));
  EXPECT_EQ(At(325, 239), kBackground);
  EXPECT_EQ(At(324, 300), kBackground);
}

TEST_F(DrawTest, ScorePageTabShowsAtTheRightBorder) {
  Frame();
  EXPECT_EQ(At(785, 10), kPage);
  EXPECT_EQ(At(779, 10), kBackground);
  EXPECT_EQ(At(785, 4), kBackground);
}

// The table is filled first so that anything still painted at the end of the match would show up
// beside the page or on it.
TEST_F(DrawTest, EndOfMatchShowsOnlyScorePageClockAndMark) {
  g.HandHuman[0] = Placed(3, 20, 300);
  g.TrickCards[0] = Placed(4, 379, 121);
  g.TrickCount = 1;
  g.Deck[0] = Placed(5, 13, 5, false);
  g.DeckPos = 0;
  g.SeatBanners[0] = {true, 325, 340, 1};
  g.GameState = "END OF MATCH";
  Frame();
  EXPECT_EQ(At(30, 310), kBackground);  // the hand is covered
  EXPECT_EQ(At(20, 50), kBackground);   // the deck too
  EXPECT_EQ(At(400, 150), kPage);       // the trick lay where the page now is
  EXPECT_EQ(At(330, 345), kPage);
  EXPECT_EQ(At(785, 10), kBackground);  // the tab went under the background as well
  EXPECT_EQ(At(223, 117), kLine);
  EXPECT_EQ(At(572, 119), kLine);
  EXPECT_EQ(At(223, 430), kLine);
  EXPECT_EQ(At(222, 117), kPage);
  // ReadText reports through font which font it recognised, so the checks cover the choice of font
  // as well as the words.
  int font = -1;
  EXPECT_EQ(ReadText(Screen(), 700, 572, 6, font), "09:05");
  EXPECT_EQ(font, kDigitFont);
  EXPECT_EQ(ReadText(Screen(), 5, 572, 14, font), "Zandivar 1.0.0");
  EXPECT_EQ(font, kDeluxeFont);
}

TEST_F(DrawTest, ClockAndMarkOnEveryFrame) {
  sys.SetLocalTime({13, 7});
  Frame();
  int font = -1;
  EXPECT_EQ(ReadText(Screen(), 700, 572, 5, font), "01:07");
  EXPECT_EQ(ReadText(Screen(), 5, 572, 14, font), "Zandivar 1.0.0");
}

// Hours 0 and 12 both read as 12, and the designator changes at noon, not at one o'clock.
TEST(ClockText, TwelveHourClockWithDesignator) {
  const std::pair<LocalTime, const char*> cases[] = {
      {{0, 0}, "12:00 AM"},  {{9, 5}, "09:05 AM"},  {{11, 59}, "11:59 AM"},
      {{12, 0}, "12:00 PM"}, {{13, 7}, "01:07 PM"}, {{23, 59}, "11:59 PM"}};
  for (const auto& [t, text] : cases) EXPECT_EQ(ClockText(t), text) << t.Hour << ":" << t.Minute;
}

TEST_F(DrawTest, CursorWithItsHotSpotOverEverything) {
  g.HandHuman[0] = Placed(3, 80, 80);
  sys.SetCursor(100, 100);
  sys.PollMouse();  // the frame's poll: the cursor is drawn where it read the pointer
  Frame();
  DrawCursor(g);
  // The hot spot is 16 pixels in from the left and top, so a pointer at 100 covers 84 to 115 and
  // the card shows again at 116.
  EXPECT_EQ(At(84, 88), kMouse);
  EXPECT_EQ(At(115, 115), kMouse);
  EXPECT_EQ(At(116, 116), FaceColour(3));
  EXPECT_EQ(At(90, 86), FaceColour(3));  // the keyed rows let the card show through
}

TEST_F(DrawTest, MissingPicturesDrawNothingAndNeverFail) {
  // A second game on its own platform is given no pictures, while g keeps the fixture's for the
  // last part of the test.
  HeadlessPlatform bare;
  Game empty(bare);
  ComputeLayout(empty);
  InitGameState(empty);
  for (auto* h : {&empty.HandHuman, &empty.HandOne, &empty.HandTwo})
    for (int i = 0; i < 16; ++i) (*h)[static_cast<size_t>(i)] = Placed(i, 190.0f + 28 * i, 420);
  empty.HandHuman[1].Selected = true;
  empty.Deck[51] = Placed(51, 5, 200);
  empty.Deck[51].Moving = true;
  empty.DeckPos = 46;
  empty.WonCount0 = 53;
  empty.TrickCount = 36;
  empty.DiscardCount = 99;  // more than the pile holds: only its own entries are read
  empty.SeatBanners[0] = {true, 325, 340, 6};
  empty.ScoreRows = 9;
  empty.MenuButtons[0].Shown = true;
  // The two states take different paths, the table with its hands and menu and the score page with
  // its rows, and both must cope without pictures or fonts.
  for (const char* state : {"NORMAL PLAY", "END OF MATCH"}) {
    empty.GameState = state;
    DrawBackground(empty);
    DrawScorePageTab(empty);
    DrawTable(empty);
    DrawCursor(empty);
  }
  for (const Pixel p : bare.BackBuffer().Pixels()) ASSERT_EQ(p, 0);

  // Faces missing but the back loaded: face-up cards vanish, backs still show.
  g.CardFaces = {};
  g.HandHuman[0] = Placed(1, 20, 300);
  g.HandOne[0] = Placed(2, 600, 5, false);
  g.SeatBanners[0] = {true, 325, 340, 5};  // no picture for contract 5
  Frame();
  EXPECT_EQ(At(30, 310), kBackground);
  EXPECT_EQ(At(610, 10), kCardBack);
  EXPECT_EQ(At(330, 345), kBackground);
}

// Five characters is a minimum width: -123456 is written in full, not cut. ScoreLine puts nothing
// between its fields, so a five-character number touches its neighbour.
TEST(ScoreField, RightAlignedInFiveCharacters) {
  const std::pair<int, const char*> cases[] = {
      {0, "    0"},   {2, "    2"},     {-1, "   -1"},    {-10, "  -10"},
      {123, "  123"}, {-1000, "-1000"}, {12345, "12345"}, {-123456, "-123456"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(ScoreField(n), text) << n;
  EXPECT_EQ(ScoreLine(2, -1, -1), "    2   -1   -1");
}

// Keeps g at the end of the match so that each Frame() shows the score page, whose lines begin at
// x = 213.
class ScoreTextTest : public DrawTest {
 protected:
  void SetUp() override {
    g.OpponentNameA = "Anna";
    g.OpponentNameB = "Bert";
    g.GameState = "END OF MATCH";
  }
  std::string Line(int y, int& font) { return ReadText(Screen(), 213, y, 20, font); }
};

TEST_F(ScoreTextTest, AfterTheFirstDealHeaderOneRowAndTotals) {
  g.ScoreRows = 1;
  g.ScoreHistory0[0] = 2, g.ScoreHistory1[0] = -1, g.ScoreHistory2[0] = -1;
  g.TotalScore0 = 2, g.TotalScore1 = -1, g.TotalScore2 = -1;
  Frame();
  int font = -1;
  EXPECT_EQ(Line(94, font), "   Me  Anna  Bert");
  EXPECT_EQ(font, 0);
  EXPECT_EQ(Line(125, font), "    2   -1   -1");
  EXPECT_EQ(font, 1);
  // Row n is written at y = 94 + 31 n. With ScoreRows at 1 the place of row 2 stays empty, and so
  // does the result line at 469 while no result is set.
  EXPECT_EQ(Line(156, font), "");
  EXPECT_EQ(Line(438, font), "    2   -1   -1");
  EXPECT_EQ(font, 9);
  EXPECT_EQ(Line(469, font), "");
}

TEST_F(ScoreTextTest, NinthRowAndTotalsBothWrittenWithTheirFont) {
  g.ScoreRows = 9;
  for (int r = 0; r < 9; ++r) g.ScoreHistory0[static_cast<size_t>(r)] = r * 10 - 40;
  g.ScoreHistory1[8] = -1000;
  g.TotalScore0 = -3, g.TotalScore1 = 5, g.TotalScore2 = -2;
  Frame();
  int font = -1;
  for (int n = 1; n <= 9; ++n) {
    // Row n uses font n and history entry n - 1: row 1 starts with -40, row 9 with 40. Only row 9
    // has a second score other than 0.
    EXPECT_EQ(Line(94 + 31 * n, font), ScoreLine((n - 1) * 10 - 40, n == 9 ? -1000 : 0, 0)) << n;
    EXPECT_EQ(font, n) << n;
  }
  // Row 9 lies at 94 + 279 = 373. It shares font 9 with the totals, so writing one must not
  // displace the other.
  EXPECT_EQ(Line(373, font), "   40-1000    0");
  EXPECT_EQ(Line(438, font), "   -3    5   -2");
  EXPECT_EQ(font, 9);
}

TEST_F(ScoreTextTest, MatchResultAfterTheTwelfthDeal) {
  g.ScoreRows = 3;
  // The test sets the text but no count of deals: the line at 469 follows MatchResult.
  g.MatchResult = "We Won!";
  Frame();
  int font = -1;
  EXPECT_EQ(Line(469, font), "We Won!");
  EXPECT_EQ(font, 10);
}

}  // namespace
}  // namespace zandivar::drawtest
