#include <gtest/gtest.h>

#include <cstring>

#include "platform/headless/headless_platform.h"
#include "table/compute_layout.h"

namespace zandivar {
namespace {

Game Laid(HeadlessPlatform& sys, bool slow, const char* deck = "Royal") {
  Game g(sys);
  g.ResolutionTag = "800x600";
  g.SlowAnimation = slow;
  g.DeckFolder = deck;
  ComputeLayout(g);
  return g;
}

TEST(ComputeLayout, ScaledValuesRoundHalfToEven) {
  HeadlessPlatform sys;
  Game g = Laid(sys, false);
  const std::pair<const char*, std::pair<int, int>> cases[] = {
      {"DiscardScatterX 12.5", {g.DiscardScatterX, 12}},
      {"ScoreTotalY 437.5", {g.ScoreTotalY, 438}},
      {"HandStep0 28.125", {g.HandStep0, 28}},
      {"HandX1", {g.HandX1, 600}},
      {"HandX2", {g.HandX2, 140}},
      {"ScoreSheetY", {g.ScoreSheetY, 4}},
      {"ScoreResultY", {g.ScoreResultY, 469}},
      {"ScoreRowStep", {g.ScoreRowStep, 31}},
      {"ScoreTextX", {g.ScoreTextX, 273}},
      {"ArriveRangeX", {g.ArriveRangeX, 8}},
      {"PlayScatterY", {g.PlayScatterY, 16}},
      {"DeckOffsetX", {g.DeckOffsetX, 8}},
      {"AnimSteps", {g.AnimSteps, 20}},
      {"DealSteps", {g.DealSteps, 10}}};
  for (const auto& [name, values] : cases) EXPECT_EQ(values.first, values.second) << name;
}

TEST(ComputeLayout, SlowAnimationDoublesOnlyTheSteps) {
  HeadlessPlatform sys;
  Game fast = Laid(sys, false), slow = Laid(sys, true, "Roya2");
  EXPECT_EQ(slow.AnimSteps, 40);
  EXPECT_EQ(slow.DealSteps, 20);
  // The step counts are made equal first, so the byte comparison covers the rest of the layout.
  // Binding to LayoutStore limits it to that part of Game.
  slow.AnimSteps = fast.AnimSteps;
  slow.DealSteps = fast.DealSteps;
  const LayoutStore& a = fast;
  const LayoutStore& b = slow;
  EXPECT_EQ(std::memcmp(&a, &b, sizeof(LayoutStore)), 0);
}

TEST(ComputeLayout, OtherResolutionsSetOnlyTheDeckChoices) {
  HeadlessPlatform sys;
  Game g(sys);
  g.ResolutionTag = "1024x768";
  // A margin other than zero shows that the deck choice was really computed from it, while HandX0
  // stays 0.
  g.TableMarginX = 9;
  ComputeLayout(g);
  EXPECT_EQ(g.HandX0, 0);
  EXPECT_EQ(g.DeckXChoices[2], 9);
}

}  // namespace
}  // namespace zandivar
