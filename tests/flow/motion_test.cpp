/*
 * Checks how cards travel: SetMotion turns a distance into a direction and a step, AdvanceCard
 * applies the step until the card is close to its target, and OnCardArrived lets the game react.
 * PlayToTable and the dealing functions choose the targets, while AnyCardMoving tells whether a
 * card in a pile is still under way. The last tests turn to StepGameState, with its timed pauses
 * and unknown states. The functions are called directly, so the tests first set the Game fields
 * these read, often clearing the deck's Moving flags.
 */
#include "flow/card_motion.h"
#include "flow/deal_setup.h"
#include "flow_table.h"

namespace zandivar {
namespace {

using Motion = FlowTable;

TEST_F(Motion, ArrivesWithinEightPixelsWithoutSnapping) {
  g.GameState = kStateEndOfMatch;  // an arrival here only stops the card
  for (Card& c : g.Deck) c.Moving = false;
  Card& c = g.Deck[0];
  c.XPos = 100;
  c.YPos = 50;
  SetMotion(g, c, 140, 50);  // DealSteps 10: 4 pixels a step
  EXPECT_EQ(c.DirX, 1);
  EXPECT_EQ(c.DirY, 0);
  EXPECT_FLOAT_EQ(c.StepX, 4);
  EXPECT_FLOAT_EQ(c.StepY, 0);
  int steps = 0;
  // After seven steps the card is at 128, still 12 short; the eighth brings it to 132, exactly 8
  // short, which counts as arrived. The limit of 100 lets a card that never stops fail the count
  // below.
  while (c.Moving && steps < 100) {
    AdvanceCard(g, c);
    ++steps;
  }
  EXPECT_EQ(steps, 8);  // 132 is within 8 of 140
  EXPECT_FLOAT_EQ(c.XPos, 132);

  SetMotion(g, c, 132, 50);  // already there: direction 0, step 0
  EXPECT_EQ(c.DirX, 0);
  EXPECT_FLOAT_EQ(c.StepX, 0);
  // A motion of no length still starts as moving and needs this one call to end.
  AdvanceCard(g, c);
  EXPECT_FALSE(c.Moving);
}

TEST_F(Motion, ArrivalOfACardNotMovingDoesNothing) {
  g.GameState = kStateNormalPlay;
  Card c;
  // The card already stands at its target, so distance cannot hold the arrival back; only the
  // unset Moving flag does.
  c.XPos = c.TargetX = 10;
  const int played = g.CardsPlayed;
  OnCardArrived(g, c);
  AdvanceCard(g, c);
  EXPECT_EQ(g.CardsPlayed, played);
  EXPECT_EQ(g.GameState, kStateNormalPlay);
}

TEST_F(Motion, PlayedCardsLandInTheirSeatsSlotWithASound) {
  SetTableSlots(g);
  struct Slot {
    int x, y;
  } slots[3] = {{379, 121}, {426, 113}, {332, 113}};
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(g.TableSlots[s].X, slots[s].x);
    EXPECT_EQ(g.TableSlots[s].Y, slots[s].y);
  }
  for (Card& c : g.Deck) c.Moving = false;
  // The landing place may vary by up to 19 across and 15 down from the slot's corner, so many
  // rounds are tried. From the fourth round on the slots are already taken, which does not stop a
  // card from being sent there.
  for (int round = 0; round < 200; ++round) {
    const int s = round % 3;
    g.ActivePlayer = s;
    // A local card belongs to no pile, so AnyCardMoving does not see it and the motion left over
    // from one round cannot block the next.
    Card c;
    c.XPos = 300;
    c.YPos = 500;
    const size_t sounds = sys.Sounds().size();
    PlayToTable(g, c);
    EXPECT_TRUE(c.Moving);
    EXPECT_EQ(sys.Sounds().size(), sounds + 1);
    EXPECT_EQ(sys.Sounds().back().Path.substr(0, 8), "CARDFLIP");
    EXPECT_GE(c.TargetX, slots[s].x);
    EXPECT_LE(c.TargetX, slots[s].x + 19);
    EXPECT_GE(c.TargetY, slots[s].y);
    EXPECT_LE(c.TargetY, slots[s].y + 15);
    EXPECT_EQ(c.SlotIndex, s);
    EXPECT_TRUE(g.TableSlots[s].Taken);
  }
  // While another card moves nothing starts, and no sound plays.
  g.Deck[3].Moving = true;
  Card c;
  const size_t sounds = sys.Sounds().size();
  PlayToTable(g, c);
  EXPECT_FALSE(c.Moving);
  EXPECT_EQ(sys.Sounds().size(), sounds);
  g.Deck[3].Moving = false;
}

TEST_F(Motion, DealtCardsGoToTheSeatsNextPlace) {
  for (Card& c : g.Deck) c.Moving = false;
  for (int n = 0; n < 13; ++n) {
    Card c;
    g.HandCount0 = n;
    DealToSeat(g, c, 0);
    EXPECT_EQ(c.TargetX, 190 + 28 * n);
    EXPECT_EQ(c.TargetY, 420);
    EXPECT_TRUE(c.FaceUp);
    Card d;
    // Starts face up so that the check below proves dealing to another seat turns the card down.
    d.FaceUp = true;
    g.HandCount1 = n;
    DealToSeat(g, d, 1);
    EXPECT_EQ(d.TargetX, 600 + 5 * n);
    EXPECT_EQ(d.TargetY, 5);
    EXPECT_FALSE(d.FaceUp);
    Card e;
    // The place is passed in here, not taken from a hand count: place 12 gives 140 + 60 = 200.
    DealToHandSlot(g, n, e, 2);
    EXPECT_EQ(e.TargetX, 140 + 5 * n);
  }
}

TEST_F(Motion, SlotsAreUnscaledOutsideThe800x600Layout) {
  g.ResolutionTag = "1024x768";
  SetTableSlots(g);
  // These are the base positions the 800x600 layout scales down: 485 * 800 / 1024 is about 379,
  // and 155 * 600 / 768 about 121.
  EXPECT_EQ(g.TableSlots[0].X, 485);
  EXPECT_EQ(g.TableSlots[0].Y, 155);
  EXPECT_EQ(g.TableSlots[2].X, 425);
  EXPECT_EQ(g.TableSlots[2].Y, 145);
}

TEST_F(Motion, AnyCardMovingSeesEveryPile) {
  struct Case {
    const char* pile;
    Card* card;
    int* count;
    // The smallest count that takes in the entry: DiscardPile[2] is ignored at a count of 2 and
    // seen at 3. Piles with a null count are searched whatever the number of cards held.
    int need;
  } cases[] = {{"discard pile", &g.DiscardPile[2], &g.DiscardCount, 3},
               {"talon", &g.Talon[0], &g.TalonCount, 1},
               {"human hand", &g.HandHuman[12], nullptr, 0},
               {"seat 1 hand", &g.HandOne[0], nullptr, 0},
               {"seat 2 hand", &g.HandTwo[5], nullptr, 0},
               {"deck", &g.Deck[51], nullptr, 0},
               {"trick", &g.TrickCards[1], &g.TrickCount, 2}};
  ASSERT_FALSE(AnyCardMoving(g));
  for (const Case& c : cases) {
    c.card->Moving = true;
    if (c.count) {
      *c.count = c.need - 1;  // the entry lies past the pile's count
      EXPECT_FALSE(AnyCardMoving(g)) << c.pile;
      *c.count = c.need;
    }
    EXPECT_TRUE(AnyCardMoving(g)) << c.pile;
    // Cleared so that the next case cannot pass because of this card.
    c.card->Moving = false;
    if (c.count) *c.count = 0;
  }
}

TEST_F(Motion, PauseEndsOnTheFirstTickStrictlyAfterItsEnd) {
  g.GameState = kStateDealingCards;
  g.DelayDone = false;
  StartDelay(g, 1100);
  EXPECT_EQ(g.GameState, kStatePaused);
  EXPECT_EQ(g.StateBeforeDelay, kStateDealingCards);
  const int64_t start = g.DelayStart;
  EXPECT_EQ(start, sys.GetTickCount());
  // Exactly 1100 ms after the start the pause still holds; the extra millisecond below ends it and
  // brings back the state saved in StateBeforeDelay.
  sys.AdvanceClock(1100);
  StepGameState(g);
  EXPECT_EQ(g.GameState, kStatePaused);
  sys.AdvanceClock(1);
  StepGameState(g);
  EXPECT_EQ(g.GameState, kStateDealingCards);
  EXPECT_TRUE(g.DelayDone);
  // A pause requested before the next action is skipped.
  g.GameState = kStateBriscolaCardUnder;
  // DelayDone is still set from the pause that just ended, so this call goes straight on to the
  // talon.
  ArriveBriscolaCardUnder(g);
  EXPECT_EQ(g.GameState, kStateDealingTalon);
}

TEST_F(Motion, UnknownStatesDoNothing) {
  g.GameState = "NO SUCH STATE";
  // The deck position serves as a witness that the step dealt nothing.
  const int deckPos = g.DeckPos;
  StepGameState(g);
  EXPECT_EQ(g.GameState, "NO SUCH STATE");
  EXPECT_EQ(g.DeckPos, deckPos);
}

}  // namespace
}  // namespace zandivar
