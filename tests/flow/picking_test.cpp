#include "flow/exchange_discards.h"
#include "flow/mouse_moves.h"
#include "flow_table.h"

namespace zandivar {
namespace {

bool HandEntryMove(MoveKind kind) {
  return kind == MoveKind::PlayCard || kind == MoveKind::SelectDiscard ||
         kind == MoveKind::UnselectDiscard;
}

// A click's move, made at once: the hand entry played, selected or
// unselected, -1 for any other move or none.
int PickResult(Game& g, const HumanMove& move) {
  ApplyHumanMove(g, move);
  return HandEntryMove(move.Kind) ? move.Index : -1;
}
int LeftClickPick(Game& g, int x, int y) {
  return PickResult(g, LeftClickMove(g, x, y));
}
int RightClickPick(Game& g, int x, int y) {
  return PickResult(g, RightClickMove(g, x, y));
}

// The human's hand at rest at 190 + 28 i, 420, cards 102 x 153, in "NORMAL PLAY".
struct Picking : FlowTable {
  void SetUp() override {
    const char* hand[13] = {"2H", "9H", "KH", "3C", "4C", "AS", "5D",
                            "6D", "7D", "8S", "JS", "QS", "10C"};
    for (int i = 0; i < 13; ++i) {
      Card& c = g.HandHuman[i];
      c = Card{};
      c.CardIndex = CardId(hand[i]);
      c.InUse = true;
      c.FaceUp = true;
      c.HomeX = 190 + 28 * i;
      c.HomeY = 420;
      c.XPos = static_cast<float>(c.HomeX);
      c.YPos = 420;
      c.Width = 102;
      c.Height = 153;
    }
    g.HandCount0 = 13;
    g.GameState = kStateNormalPlay;
    g.ActivePlayer = 0;
    g.HumanInputLocked = false;
    g.HumanActed = false;
    g.TrickCount = 0;
    g.DeckPos = 39;
    g.DiscardConfirmed = false;
  }
  void Lead(const char* card) {
    g.TrickCount = 1;
    g.TrickCards[0].CardIndex = CardId(card);
  }
};

TEST_F(Picking, StrictEdgesAndTopCardFirst) {
  // Card 12 (the last) spans 526 < x < 628.
  struct Case {
    int x, y, expected;
  } cases[] = {
      {190, 500, -1},                 // the left edge of card 0 misses
      {191, 500, 0},  {218, 500, 0},  // card 1's left edge is still card 0
      {219, 500, 1},  {627, 500, 12}, {628, 500, -1}, {300, 420, -1}, {300, 421, 3},
      {300, 572, 3},  {300, 573, -1}, {400, 500, 7},  // covered by cards 4..7: the highest is
                                                      // tested first
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(LeftClickPick(g, c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(g.HumanInputLocked, c.expected >= 0);
    EXPECT_EQ(g.HumanActed, c.expected >= 0);
  }
}

TEST_F(Picking, FollowSuitFallsThroughToALegalCardUnderneath) {
  Lead("4D");
  // 400 lies on cards 4 (4C), 5 (AS), 6 (5D), 7 (6D): 6D is on top and follows.
  EXPECT_EQ(LeftClickPick(g, 400, 500), 7);
  SetUp();
  Lead("4D");
  // 360 lies on cards 3 (3C), 4 (4C), 5 (AS), 6 (5D): the clubs and the spade
  // may not be played, so the diamond beneath them is.
  EXPECT_EQ(LeftClickPick(g, 360, 500), 6);
  SetUp();
  Lead("4D");
  // 300 lies on cards 1..3 (9H, KH, 3C) and 0 is out of reach: nothing follows.
  EXPECT_EQ(LeftClickPick(g, 300, 500), -1);
  EXPECT_FALSE(g.HumanInputLocked);
  // Without diamonds in the hand any card is accepted.
  for (int i = 6; i <= 8; ++i) g.HandHuman[i].InUse = false;
  EXPECT_FALSE(HumanHoldsSuit(g, 2));
  EXPECT_EQ(LeftClickPick(g, 300, 500), 3);
}

TEST_F(Picking, TheHumanWhoFailsToFollowIsMarkedVoid) {
  Lead("QD");
  for (int i = 6; i <= 8; ++i) g.HandHuman[i].InUse = false;
  g.Players[0].SuitHeld[2] = true;
  EXPECT_EQ(LeftClickPick(g, 200, 500), 0);
  EXPECT_FALSE(g.Players[0].SuitHeld[2]);
}

TEST_F(Picking, NothingIsPickedWhenLockedMovingOrInOtherStates) {
  g.HumanInputLocked = true;
  EXPECT_EQ(LeftClickPick(g, 400, 500), -1);
  SetUp();
  g.HandHuman[7].Moving = true;  // e.g. a hand being sorted
  EXPECT_EQ(LeftClickPick(g, 400, 500), 6);
  g.GameState = kStateRefillCards;
  g.HumanInputLocked = false;
  EXPECT_EQ(LeftClickPick(g, 400, 500), -1);
  g.GameState = kStateSelectDiscard;
  EXPECT_EQ(RightClickPick(g, 400, 500), 6);  // the moving card 7 is skipped
}

TEST_F(Picking, LeftClicksHitWhereCardsAreDrawnRightClicksWhereTheyRest) {
  g.GameState = kStateSelectDiscard;
  Card& last = g.HandHuman[12];
  last.XPos = 700;  // drawn away from its resting place (526)
  last.YPos = 200;
  EXPECT_EQ(LeftClickPick(g, 750, 250), 12);
  EXPECT_TRUE(last.Selected);
  EXPECT_FALSE(g.HumanInputLocked);            // selecting does not lock
  EXPECT_EQ(RightClickPick(g, 750, 250), -1);  // not at rest there: off the cards, confirms
  EXPECT_TRUE(g.DiscardConfirmed);
  EXPECT_EQ(g.Players[0].DiscardTotal, 1);
  SetUp();
  g.GameState = kStateSelectDiscard;
  g.HandHuman[12].XPos = 700;
  g.HandHuman[12].Selected = true;
  EXPECT_EQ(RightClickPick(g, 600, 500), 12);  // where it rests
  EXPECT_FALSE(g.HandHuman[12].Selected);
  EXPECT_FALSE(g.DiscardConfirmed);
}

TEST_F(Picking, SelectionStopsAtTheCardsLeftInTheTalon) {
  g.GameState = kStateSelectDiscard;
  g.DeckPos = 50;  // two cards left
  EXPECT_EQ(LeftClickPick(g, 200, 500), 0);
  EXPECT_EQ(LeftClickPick(g, 230, 500), 1);
  EXPECT_EQ(LeftClickPick(g, 260, 500), -1);
  EXPECT_EQ(CountSelected(g), 2);
  // Outside "SELECT DISCARD" a right click does nothing.
  g.GameState = kStateNormalPlay;
  EXPECT_EQ(RightClickPick(g, 200, 500), -1);
  EXPECT_TRUE(g.HandHuman[0].Selected);
  EXPECT_FALSE(g.DiscardConfirmed);
}

}  // namespace
}  // namespace zandivar
