/*
 * Keeps table positions and motion values as plain integers, zero until they are set.
 * ComputeLayout fills the groups above the run-time values and leaves those alone, so computing
 * the layout again does not move DeckX or the trump card.
 */
#pragma once

#include <array>

namespace zandivar {

// Screen positions and motion speed, set by ComputeLayout (and per deal for the
// run-time values at the end).
struct LayoutStore {
  int HandX0 = 0, HandStep0 = 0, HandY0 = 0;
  int DealX0 = 0, DealStep0 = 0, DealY0 = 0;
  int HandX1 = 0, HandStep1 = 0, HandY1 = 0;
  int HandX2 = 0, HandStep2 = 0, HandY2 = 0;
  int HumanHandY = 0;
  // The aid frames use a width of 102 while this is 0, the same width ComputeLayout sets.
  int CardWidth = 0;

  int TableMarginX = 0, TableMarginY = 0;
  // ComputeLayout sets all three entries to the table margin.
  std::array<int, 3> DeckXChoices{}, DeckYChoices{};
  int DeckOffsetX = 0;
  int DeckStepX = 0;
  int DiscardBaseX = 0;
  int SlotBaseY = 0;

  int PlayScatterX = 0, PlayScatterY = 0;
  int GatherScatterX = 0, GatherScatterY = 0;
  int DiscardScatterX = 0, DiscardScatterY = 0;

  int WonPileX0 = 0, WonPileY0 = 0;
  int WonPileX1 = 0, WonPileY1 = 0;
  int WonPileX2 = 0, WonPileY2 = 0;

  int AnimSteps = 0, DealSteps = 0, DealSpeedDivisor = 0;
  int ArriveRangeX = 0, ArriveRangeY = 0;

  int ScoreSheetX = 0, ScoreSheetY = 0;
  int ScoreTextX = 0, ScoreTextY = 0, ScoreRowStep = 0;
  int ScoreTotalX = 0, ScoreTotalY = 0;
  int ScoreResultX = 0, ScoreResultY = 0;
  int ClockX = 0, ClockY = 0;

  // Run-time values.
  int DeckX = 0, DeckY = 0;
  int TrumpCardX = 0, TrumpCardY = 0, TrumpRestX = 0, TrumpRestY = 0;

  bool operator==(const LayoutStore&) const = default;
};

}  // namespace zandivar
