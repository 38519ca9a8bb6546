/*
 * Checks that sorting the human's hand reorders the cards but not their places, and that key R
 * carries this out without disturbing the turn. SortHand is first called directly on a hand filled
 * in place by place; the other tests press R and run frames, which take the game from a state
 * awaiting the human through gathering and spreading and back to the state saved in
 * StateBeforeSort. They rely on R being read once per press and on its being refused unless the
 * human is due with 13 cards and nothing moves.
 */
#include <functional>

#include "flow/hand_sorting.h"
#include "flow_table.h"

namespace zandivar {
namespace {

using Sorting = FlowTable;

TEST_F(Sorting, SortsBySuitThenFromAceDown) {
  for (Card& c : g.HandHuman) c = Card{};
  const char* hand[] = {"KH", "2C", "AS", "AH"};
  for (int i = 0; i < 4; ++i) {
    g.HandHuman[i].CardIndex = CardId(hand[i]);
    g.HandHuman[i].InUse = true;
  }
  // A card's identity moves between places while the position stays: place 2 held the ace of
  // spades at 77 and holds the king of hearts afterwards, still at 77.
  g.HandHuman[2].XPos = 77;  // places keep their positions
  SortHand(g);
  const char* sorted[] = {"2C", "AH", "KH", "AS"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g.HandHuman[i].CardIndex, CardId(sorted[i])) << i;
  EXPECT_EQ(g.HandHuman[2].XPos, 77);

  // Empty places keep what they hold and are skipped.
  for (Card& c : g.HandHuman) c = Card{};
  const char* gappy[] = {"QD", "3S", "9C", "2H", "KC"};
  for (int i = 0; i < 5; ++i) {
    g.HandHuman[i].CardIndex = CardId(gappy[i]);
    // Places 1 and 3 are empty. The queen of diamonds, nine and king of clubs in places 0, 2 and 4
    // are sorted among just those places, giving king, nine, queen.
    g.HandHuman[i].InUse = i != 1 && i != 3;
  }
  SortHand(g);
  EXPECT_EQ(g.HandHuman[0].CardIndex, CardId("KC"));
  EXPECT_EQ(g.HandHuman[1].CardIndex, CardId("3S"));
  EXPECT_EQ(g.HandHuman[2].CardIndex, CardId("9C"));
  EXPECT_EQ(g.HandHuman[3].CardIndex, CardId("2H"));
  EXPECT_EQ(g.HandHuman[4].CardIndex, CardId("QD"));
}

// R gathers the hand onto its first card, sorts it, spreads it back and returns
// to exactly the interrupted state.
TEST_F(Sorting, RSortsAndReturnsToTheInterruptedState) {
  struct Case {
    const char* state;
    std::function<void(FlowTable&)> reach;
  } cases[] = {
      {kStateSelectDiscard,
       [](FlowTable& t) {
         t.Redeal(8, 2);  // the human deals and exchanges first
         ASSERT_TRUE(t.RunToHuman(kStateSelectDiscard));
         t.Click(static_cast<int>(t.g.HandHuman[4].XPos) + 3, 500);  // one card selected
         ASSERT_TRUE(t.g.HandHuman[4].Selected);
       }},
      {kStateAnnounceContract,
       [](FlowTable& t) {
         t.Redeal(5, 2);
         ASSERT_TRUE(t.RunToHuman(kStateAnnounceContract));
       }},
      {kStateNormalPlay,
       [](FlowTable& t) {
         t.Redeal(9, 0);
         // The exchange may come before the first card, so this stops at either point and passes
         // if the human is asked to exchange.
         ASSERT_TRUE(t.RunUntil([](const Game& x) {
           return x.GameState == kStateNormalPlay || (x.ActivePlayer == 0 && x.WaitingForHuman);
         }));
         if (t.g.GameState == kStateSelectDiscard) t.Click(700, 300, 1);  // pass
         ASSERT_TRUE(t.RunToHuman(kStateNormalPlay));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    c.reach(*this);
    ASSERT_EQ(g.HandCount0, 13);
    // Taken before the key press, since gathering moves the cards onto the first one. The places
    // after it are compared with a tolerance, the first exactly.
    const float x0 = g.HandHuman[0].XPos, y0 = g.HandHuman[0].YPos;
    int places[13];
    for (int i = 0; i < 13; ++i) places[i] = static_cast<int>(g.HandHuman[i].XPos + 0.5f);
    sys.SetKey(kKeyR, true);
    m.Frame();
    EXPECT_EQ(g.GameState, kStateGatherHand);
    EXPECT_EQ(g.StateBeforeSort, c.state);
    for (const Card& card : g.HandHuman) EXPECT_FALSE(card.Selected);
    m.Frame();  // held: no effect, the state has changed
    sys.SetKey(kKeyR, false);
    // Two frames have already run since R went down.
    int frames = 2;
    while (g.GameState == kStateGatherHand && frames < 100) {
      m.Frame();
      ++frames;
    }
    EXPECT_LE(frames, 21);  // the gather takes at most AnimSteps frames
    EXPECT_EQ(g.GameState, kStateSpreadHand);
    ASSERT_TRUE(RunUntil([](const Game& x) { return x.GameState != kStateSpreadHand; }, 100));
    EXPECT_EQ(g.GameState, c.state);
    EXPECT_TRUE(g.WaitingForHuman);
    EXPECT_EQ(g.HandHuman[0].XPos, x0);  // the first card never moves
    EXPECT_EQ(g.HandHuman[0].YPos, y0);
    for (int i = 1; i < 13; ++i) {
      EXPECT_FALSE(g.HandHuman[i].Moving);
      EXPECT_NEAR(g.HandHuman[i].XPos, places[i], 8);
    }
    ExpectRulesKept();  // includes: the hand is in order
  }
}

TEST_F(Sorting, HoldingRSortsOnceAndAPressAfterReleaseSortsAgain) {
  Redeal(5, 2);
  ASSERT_TRUE(RunToHuman(kStateAnnounceContract));
  int sorts = 0;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const bool before = g.GameState == kStateGatherHand;
      m.Frame();
      // Counts entries into the gathering, not frames spent in it: a frame adds one only if the
      // state was different before it.
      sorts += !before && g.GameState == kStateGatherHand;
    }
  };
  sys.SetKey(kKeyR, true);
  frames(300);  // several sorts' length: the hand is back and due again long before
  EXPECT_EQ(g.GameState, kStateAnnounceContract);
  EXPECT_EQ(sorts, 1);
  sys.SetKey(kKeyR, false);
  // One frame has to see the key up, or the next press would count as the same one still held.
  frames(1);
  sys.SetKey(kKeyR, true);
  frames(1);
  EXPECT_EQ(sorts, 2);
  ExpectRulesKept();
}

TEST_F(Sorting, RIsIgnoredUnlessTheHumanIsDueWithAFullHandAndNothingMoves) {
  Redeal(8, 2);
  ASSERT_TRUE(RunToHuman(kStateSelectDiscard));
  struct Case {
    const char* what;
    std::function<void(Game&)> change, undo;
  } cases[] = {
      {"another seat is due", [](Game& x) { x.ActivePlayer = 1; },
       [](Game& x) { x.ActivePlayer = 0; }},
      {"a card is missing", [](Game& x) { x.HandCount0 = 12; }, [](Game& x) { x.HandCount0 = 13; }},
      {"a card moves", [](Game& x) { x.HandOne[3].Moving = true; },
       [](Game& x) { x.HandOne[3].Moving = false; }},
      {"the hand is being refilled", [](Game& x) { x.GameState = kStateRefillCards; },
       [](Game& x) { x.GameState = kStateSelectDiscard; }},
      {"a trick is being gathered", [](Game& x) { x.GameState = kStateGathering; },
       [](Game& x) { x.GameState = kStateSelectDiscard; }},
  };
  for (const Case& c : cases) {
    // Each case breaks one condition of an otherwise ready turn, and undo restores that field
    // before the next.
    c.change(g);
    const std::string state = g.GameState;
    sys.SetKey(kKeyR, true);
    UpdateFrame(g);
    sys.SetKey(kKeyR, false);
    EXPECT_NE(g.GameState, kStateGatherHand) << c.what;
    EXPECT_EQ(g.StateBeforeSort, "") << c.what;
    c.undo(g);
  }
}

}  // namespace
}  // namespace zandivar
