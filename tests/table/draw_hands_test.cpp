#include <gtest/gtest.h>

#include "platform/rounding.h"
#include "support/assets_fixture.h"
#include "table/compute_layout.h"
#include "table/draw_picture.h"
#include "table/draw_table.h"

namespace zandivar {
namespace {

// Hands draw only the strip of each card that the next card leaves uncovered;
// the frame must be exactly the one that painting every card whole gives.
class DrawHands : public AssetsFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(assets.Error().empty()) << assets.Error();
    g.HandSize = 13;
    ComputeLayout(g);
    sys.DirectX(true, false);
    // Only the hands lie on this table: no clock or mark over them.
    g.FontDigit.reset();
    g.FontDeluxe.reset();
  }

  void Deal(Hand& hand, int x, int step, int y, bool faceUp, int firstId) {
    for (int i = 0; i < 13; ++i) {
      Card& c = hand[static_cast<size_t>(i)];
      c = Card{};
      c.CardIndex = (firstId + 7 * i) % 52;
      c.InUse = true;
      c.FaceUp = faceUp;
      c.XPos = static_cast<float>(x + i * step);
      c.YPos = static_cast<float>(y);
    }
  }

  // Every card painted whole, in the same order, frames after selected cards.
  std::vector<Pixel> Reference() {
    sys.BackBuffer().Fill({0, 0, 800, 600}, 0x1234);
    for (const Hand* hand : {&g.HandTwo, &g.HandOne, &g.HandHuman})
      for (const Card& c : *hand) {
        DrawCard(g, c);
        if (hand == &g.HandHuman && c.InUse && c.Selected)
          PlacePicture(g, g.HighlightFrame, RoundHalfEven(c.XPos), RoundHalfEven(c.YPos));
      }
    return sys.BackBuffer().Pixels();
  }

  std::vector<Pixel> Drawn() {
    sys.BackBuffer().Fill({0, 0, 800, 600}, 0x1234);
    DrawTable(g);
    return sys.BackBuffer().Pixels();
  }
};

TEST_F(DrawHands, StripsGiveTheSameFrameAsWholeCards) {
  Deal(g.HandTwo, g.HandX2, g.HandStep2, g.HandY2, false, 1);
  Deal(g.HandOne, g.HandX1, g.HandStep1, g.HandY1, false, 2);
  Deal(g.HandHuman, g.HandX0, g.HandStep0, g.HandY0, true, 3);
  EXPECT_EQ(Drawn(), Reference()) << "full hands";

  // Gaps from played cards, a selected card, a card on its way, a card raised.
  g.HandHuman[4].InUse = false;
  g.HandHuman[5].Selected = true;
  g.HandHuman[9].Moving = true;
  g.HandHuman[9].XPos += 13.5f;
  g.HandHuman[9].YPos -= 40;
  g.HandHuman[11].YPos -= 1;
  g.HandOne[12].InUse = false;
  g.HandTwo[3].FaceUp = true;
  EXPECT_EQ(Drawn(), Reference()) << "gaps, selection and motion";

  // Cards closer than their corners, and a next card to the left.
  for (int i = 0; i < 13; ++i) g.HandHuman[static_cast<size_t>(i)].XPos = 190.0f + 2 * i;
  g.HandHuman[7].XPos = 150;
  EXPECT_EQ(Drawn(), Reference()) << "tight and out of order";
}

}  // namespace
}  // namespace zandivar
