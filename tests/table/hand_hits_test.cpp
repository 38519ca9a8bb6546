/*
 * Checks which hand cards and which menu entry lie under a point, on a small hand-made table with
 * no pictures. The fixture places three overlapping cards, one of them drawn away from its resting
 * place, so the two ways of asking give different answers for the same point.
 */
#include "table/hand_hits.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_platform.h"

namespace zandivar {
namespace {

// Copies just the first Count entries, so a comparison ignores whatever the array holds past them.
std::vector<int> Entries(const HandHits& hits) {
  return {hits.Entries.begin(), hits.Entries.begin() + hits.Count};
}

// Three cards 102 x 153 resting at 100, 130, 160 (y 400); the last one is
// drawn lifted to (300, 100).
struct HandHitsTest : ::testing::Test {
  HeadlessPlatform sys{1};
  Game g{sys};
  void SetUp() override {
    g.HandSize = 13;
    for (int i = 0; i < 3; ++i) {
      Card& c = g.HandHuman[i];
      c.InUse = true;
      c.HomeX = 100 + 30 * i;
      c.HomeY = 400;
      c.XPos = static_cast<float>(c.HomeX);
      c.YPos = 400;
      c.Width = 102;
      c.Height = 153;
    }
    g.HandHuman[2].XPos = 300;
    g.HandHuman[2].YPos = 100;
  }
};

TEST_F(HandHitsTest, TopCardFirstByDrawnOrRestingPlace) {
  // At x 170, cards 0 (100 to 202) and 1 (130 to 232) are hit, while card 2 is drawn from 300 on.
  // At rest it spans 160 to 262 and comes first.
  EXPECT_EQ(Entries(HandEntriesAt(g, 170, 450, HandPlace::Drawn)), (std::vector<int>{1, 0}));
  EXPECT_EQ(Entries(HandEntriesAt(g, 170, 450, HandPlace::Resting)), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(Entries(HandEntriesAt(g, 350, 150, HandPlace::Drawn)), (std::vector<int>{2}));
  EXPECT_EQ(HandEntriesAt(g, 350, 150, HandPlace::Resting).Count, 0);
  // Edges miss; moving cards and cards not in use are not hit.
  EXPECT_EQ(HandEntriesAt(g, 100, 450, HandPlace::Resting).Count, 0);
  // x 170 is inside all three cards, but y 400 is exactly their top edge.
  EXPECT_EQ(HandEntriesAt(g, 170, 400, HandPlace::Resting).Count, 0);
  g.HandHuman[1].Moving = true;
  g.HandHuman[0].InUse = false;
  EXPECT_EQ(Entries(HandEntriesAt(g, 170, 450, HandPlace::Resting)), (std::vector<int>{2}));
}

TEST_F(HandHitsTest, MenuEntryUnderThePoint) {
  g.MenuButtons[3] = MenuButton{325, 240, 270, 60, true};
  g.MenuButtons[4] = MenuButton{325, 300, 270, 60, false};
  EXPECT_EQ(MenuEntryAt(g, 460, 270), 3);
  EXPECT_EQ(MenuEntryAt(g, 460, 330), -1);  // not shown
  EXPECT_EQ(MenuEntryAt(g, 325, 270), -1);  // the edge
}

}  // namespace
}  // namespace zandivar
