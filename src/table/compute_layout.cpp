/*
 * Fills the layout fields of the store from the resolution tag and the animation speed, mixing
 * fixed table positions with values scaled down from the larger design. Later values build on
 * earlier ones, so the order of assignments matters.
 */
#include "table/compute_layout.h"

#include "platform/rounding.h"

namespace zandivar {

void ComputeLayout(Game& g) {
  const double factorX = 800.0 / 1024.0, factorY = 600.0 / 768.0;
  const int steps = g.SlowAnimation ? 40 : 20;
  auto sx = [&](double reference) { return RoundHalfEven(reference * factorX); };
  auto sy = [&](double reference) { return RoundHalfEven(reference * factorY); };

  // With another tag these fields keep what they held; only the deck choices below are still
  // written.
  if (g.ResolutionTag == "800x600") {
    g.TableMarginX = 5;
    g.TableMarginY = 5;
    g.HumanHandY = 420;
    g.AnimSteps = steps;
    g.DealSteps = steps / 2;
    g.DealSpeedDivisor = 1;

    g.HandX0 = 190;
    g.HandStep0 = sx(36);
    g.HandY0 = 420;
    g.DealX0 = g.HandX0;
    g.DealStep0 = g.HandStep0;
    g.DealY0 = g.HandY0;
    g.HandStep1 = sx(6);
    // Needs HandStep1 first: sx(6) is 4.6875, rounded to 5, which gives 620 - 20 = 600.
    g.HandX1 = 620 - 4 * g.HandStep1;
    g.HandY1 = 5;
    g.HandStep2 = sx(6);
    g.HandX2 = g.TableMarginX + 135;
    g.HandY2 = 5;
    g.CardWidth = 102;

    g.DeckOffsetX = sx(10);
    g.DeckStepX = 1;
    g.DiscardBaseX = 45;
    g.SlotBaseY = 240;

    g.PlayScatterX = sx(26);
    g.PlayScatterY = sy(20);
    g.GatherScatterX = sx(10);
    g.GatherScatterY = sy(10);
    // An exact half goes to the even neighbour: 12.5 becomes 12.
    g.DiscardScatterX = sx(16);
    g.DiscardScatterY = sy(10);

    g.WonPileX0 = 655;
    g.WonPileY0 = 400;
    g.WonPileX1 = 655;
    g.WonPileY1 = 220;
    g.WonPileX2 = 20;
    g.WonPileY2 = 25;

    g.ArriveRangeX = sx(10);
    g.ArriveRangeY = sy(10);

    g.ScoreSheetX = sx(200);
    g.ScoreSheetY = sy(5);
    g.ScoreTextX = sx(350);
    g.ScoreTextY = sy(120);
    g.ScoreRowStep = sy(40);
    g.ScoreTotalX = sx(350);
    // Here 437.5 becomes 438, again the even neighbour.
    g.ScoreTotalY = sy(560);
    g.ScoreResultX = sx(350);
    g.ScoreResultY = sy(600);
    g.ClockX = 700;
    g.ClockY = 572;
  }
  for (int i = 0; i < 3; ++i) {
    g.DeckXChoices[i] = g.TableMarginX;
    g.DeckYChoices[i] = g.TableMarginY;
  }
}

}  // namespace zandivar
