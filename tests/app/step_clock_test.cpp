#include "app/step_clock.h"

#include <gtest/gtest.h>

namespace zandivar {
namespace {

TEST(StepClock, SixtyStepsASecondOnARhythmThatCatchesUpAndResyncsWhenFarBehind) {
  StepClock clock;
  clock.Restart(1000);
  int64_t now = 1000;
  for (int i = 0; i < 60; ++i) {
    now = clock.NextDue();
    clock.Stepped(now);
  }
  EXPECT_EQ(clock.NextDue(), 2000);  // 60 steps in one second exactly

  clock.Stepped(clock.NextDue() + 40);  // a slow step: the rhythm is kept
  EXPECT_EQ(clock.NextDue(), 2016);     // already due: the next step follows at once
  clock.Restart(5000);
  clock.Stepped(5000 + 10 * 16);  // ten steps behind: a new rhythm, no burst
  EXPECT_EQ(clock.NextDue(), 5160 + 16);
}

}  // namespace
}  // namespace zandivar
