/*
 * Paints one table twice, first with CardLayer::SkipCovered off and then on, and demands identical
 * back buffers. The fixture lays out the table and opens a headless display, the test puts cards
 * straight into the game's hands, piles and deck, and ExpectSameFrame draws and compares. The
 * three layouts build on each other, so a change made for one stays in place for the next. A
 * separate table of small patterns pins the values of Surface::CoreInset.
 */
#include "table/card_layer.h"

#include <gtest/gtest.h>

#include "support/assets_fixture.h"
#include "table/compute_layout.h"
#include "table/draw_table.h"

namespace zandivar {
namespace {

// Each card is drawn without the part the next card of its layer covers; the
// frame must be exactly the one that painting every card whole gives, at
// every render scale.
class CardLayers : public ::testing::TestWithParam<PixelScale> {
 protected:
  // Must stay ahead of g and sys: members are initialised in declaration order, and both
  // references bind into this object.
  LoadedAssets assets{"Royal", 1, GetParam()};
  Game& g = assets.g;
  HeadlessPlatform& sys = assets.sys;

  void SetUp() override {
    ASSERT_TRUE(assets.Error().empty()) << assets.Error();
    g.HandSize = 13;
    ComputeLayout(g);
    sys.OpenDisplay(true);
    g.DeckLastIndex = 51;
    g.DeckCardsLess7 = 45;
  }
  // The switch is static and outlives the fixture, so it is put back for whatever test runs next.
  void TearDown() override { CardLayer::SkipCovered = true; }

  static Card At(int id, float x, float y, bool faceUp) {
    Card c;
    c.CardIndex = id;
    c.InUse = true;
    c.FaceUp = faceUp;
    c.XPos = x;
    c.YPos = y;
    return c;
  }

  void Deal(Hand& hand, int x, int step, int y, bool faceUp, int firstId) {
    // 7 and 52 share no factor, so the 13 ids differ; from firstId 3 they run 3, 10, 17 and so on,
    // wrapping to 0 at i = 7.
    for (int i = 0; i < 13; ++i)
      hand[static_cast<size_t>(i)] = At((firstId + 7 * i) % 52, static_cast<float>(x + i * step),
                                        static_cast<float>(y), faceUp);
  }

  std::vector<Pixel> Frame(bool skip) {
    CardLayer::SkipCovered = skip;
    // Without this fill the second frame would start on the first one's pixels, and a part wrongly
    // skipped would still look right.
    sys.BackBuffer().Fill({0, 0, 800, 600}, 0x1234);
    DrawTable(g);
    return sys.BackBuffer().Pixels();
  }

  void ExpectSameFrame(const char* what) {
    const std::vector<Pixel> whole = Frame(false);
    EXPECT_EQ(Frame(true), whole) << what;
  }
};

TEST_P(CardLayers, SkippingCoveredPartsChangesNoPixel) {
  Deal(g.HandTwo, g.HandX2, g.HandStep2, g.HandY2, false, 1);
  Deal(g.HandOne, g.HandX1, g.HandStep1, g.HandY1, false, 2);
  Deal(g.HandHuman, g.HandX0, g.HandStep0, g.HandY0, true, 3);
  // Won piles scattered by a few pixels each way, a trick, the deck stack.
  for (int i = 0; i < 15; ++i) {
    g.WonPile0[static_cast<size_t>(i)] =
        At(i, 655.0f + (i * 5) % 8 - 3, 400.0f + (i * 3) % 8 - 4, false);
    // y runs from 5 down to -1 (i = 3), so some cards stick out above the screen.
    g.WonPile2[static_cast<size_t>(i)] = At(i, 20.0f + (i * 7) % 9, 5.0f - (i * 2) % 7, false);
  }
  g.WonCount0 = g.WonCount2 = 15;
  for (int i = 0; i < 3; ++i)
    g.TrickCards[static_cast<size_t>(i)] = At(10 + i, 332.0f + 47 * i, 113.0f + 8 * (i % 2), true);
  g.TrickCount = 3;
  for (int i = 39; i <= 51; ++i)
    g.Deck[static_cast<size_t>(i)] = At(i, 13.0f - (i - 39), 240, false);
  g.DeckPos = 39;
  ExpectSameFrame("a full table");

  // Gaps from played cards, a selected card, a card on its way, a card raised,
  // a face among backs, cards closer than their corners and one out of order.
  g.HandHuman[4].InUse = false;
  g.HandHuman[5].Selected = true;
  g.HandHuman[9].Moving = true;
  // Dealt positions are whole numbers, so this leaves the card exactly halfway between two units.
  g.HandHuman[9].XPos += 13.5f;
  g.HandHuman[9].YPos -= 40;
  g.HandHuman[11].YPos -= 1;
  g.HandOne[12].InUse = false;
  g.HandTwo[3].FaceUp = true;
  g.TrickCards[1].XPos = 334;
  g.TrickCards[1].YPos = 111;
  ExpectSameFrame("gaps, selection and motion");

  for (int i = 0; i < 13; ++i) g.HandHuman[static_cast<size_t>(i)].XPos = 190.0f + 2 * i;
  // Entry 7 would sit at 204; at 150 it lies left of entry 0 at 190, so array order and
  // left-to-right order disagree.
  g.HandHuman[7].XPos = 150;
  ExpectSameFrame("tight and out of order");
}

INSTANTIATE_TEST_SUITE_P(Scales, CardLayers,
                         ::testing::Values(PixelScale::Whole(1), PixelScale::Whole(2),
                                           PixelScale::Whole(3), PixelScale::InSteps(270),
                                           PixelScale::InSteps(360), PixelScale::InSteps(480),
                                           PixelScale::InSteps(720)),
                         [](const ::testing::TestParamInfo<PixelScale>& p) {
                           // GoogleTest needs unique names, so no two scales listed may have equal
                           // Steps().
                           return "Steps" + std::to_string(p.param.Steps());
                         });

TEST(CoreInset, SmallestOpaqueCore) {
  struct Case {
    const char* name;
    // The inset is what must come off every side to leave only opaque pixels: 1 turns the rounded
    // 4x4 into a solid 2x2. A hole in the centre survives every inset, hence -1.
    std::vector<const char*> rows;  // '#' opaque, '.' key
    int inset;
  } cases[] = {
      {"opaque", {"####", "####", "####"}, 0},
      {"rounded corners", {".##.", "####", "####", ".##."}, 1},
      {"hole in the middle", {"#####", "#####", "##.##", "#####", "#####"}, -1},
      {"empty row", {"####", "....", "####"}, -1},
  };
  for (const Case& c : cases) {
    Surface s(static_cast<int32_t>(strlen(c.rows[0])), static_cast<int32_t>(c.rows.size()));
    for (size_t y = 0; y < c.rows.size(); ++y)
      for (int32_t x = 0; x < s.Width(); ++x)
        s.MutableRow(static_cast<int32_t>(y))[x] = c.rows[y][x] == '#' ? 0x1111 : kKeyMagenta;
    SetSurfaceColorKey(s, 2);
    EXPECT_EQ(s.CoreInset(), c.inset) << c.name;
  }
}

}  // namespace
}  // namespace zandivar
