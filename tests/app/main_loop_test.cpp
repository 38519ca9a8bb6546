// The main loop on the headless platform: the game's speed at simulated
// refresh rates, and sleeping while the game stands still or is paused.

#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "flow/game_states.h"
#include "flow/update_frame.h"
#include "platform/platform.h"
#include "sim/frame_moments.h"
#include "sim/scripted_player.h"
#include "state/state_names.h"
#include "support/assets_fixture.h"
#include "support/match_fixture.h"

namespace zandivar {
namespace {

bool HumanDue(const Game& g) {
  return g.ActivePlayer == 0 && g.WaitingForHuman && !AnyCardMoving(g);
}

// The first deal's set-up done, drawn on the real pictures, run by the main loop.
struct LoopTable : ::testing::Test {
  MatchFixture m{1};
  Game& g = m.G;
  HeadlessPlatform& sys = m.Sys;

  void SetUp() override {
    ASSERT_EQ(LoadPicturesFromPak(g, BuiltPakPath()), "");
    g.DrawingEnabled = true;
  }
  // Passes until done holds; false when maxPasses run first.
  bool PassUntil(MainLoop& loop, bool (*done)(const Game&), int maxPasses = 20000) {
    for (int i = 0; i < maxPasses && !done(g); ++i) loop.Pass();
    return done(g);
  }
};

// The dealing (its timed pause and every card's flight) to the human's first
// decision takes the same time on the game's clock at every refresh rate:
// presents that wait for the display do not set the pace.
TEST_F(LoopTable, ADealTakesTheSameTimeAtEveryRefreshRate) {
  int64_t at60 = 0;
  for (const double hz : {60.0, 75.0, 120.0, 144.0, 240.0}) {
    SCOPED_TRACE(hz);
    MatchFixture run(1);
    ASSERT_EQ(LoadPicturesFromPak(run.G, BuiltPakPath()), "");
    run.G.DrawingEnabled = true;
    run.Sys.SetRefreshRate(hz);
    MainLoop loop(run.G);
    const int64_t start = run.Sys.GetTickCount();
    for (int i = 0; i < 20000 && !HumanDue(run.G); ++i) loop.Pass();
    ASSERT_TRUE(HumanDue(run.G));
    const int64_t took = run.Sys.GetTickCount() - start;
    if (hz == 60.0) at60 = took;
    // One frame (17 ms) per card dealt: 52 cards.
    EXPECT_LE(std::llabs(took - at60), 52 * 17) << took << " ms against " << at60;
    EXPECT_GT(took, 2000);  // the passes did not race through the motions
  }
}

TEST_F(LoopTable, PausedItSleepsOnEventsAloneAndPresentsNothing) {
  MainLoop loop(g);
  for (int i = 0; i < 5; ++i) loop.Pass();
  sys.SetKey(kKeyP, true);
  loop.Pass();
  sys.SetKey(kKeyP, false);
  ASSERT_TRUE(g.GamePaused);
  loop.Pass();  // P seen up: the latch changes
  loop.Pass();  // the keys seen settle
  loop.Pass();  // the step after it changes nothing
  const int64_t presented = sys.FramesPresented(), ticks = sys.GetTickCount();
  const int64_t sleeps = sys.WaitsForEventsOnly();
  for (int i = 0; i < 20; ++i) loop.Pass();  // each pass stands for an event that woke it
  EXPECT_EQ(sys.WaitsForEventsOnly(), sleeps + 20);
  EXPECT_EQ(sys.FramesPresented(), presented);
  EXPECT_EQ(sys.GetTickCount(), ticks);  // no timer woke it

  sys.SetKey(kKeyP, true);
  loop.Pass();
  sys.SetKey(kKeyP, false);
  EXPECT_FALSE(g.GamePaused);
  loop.Pass();
  EXPECT_FALSE(loop.StandingStill());
}

TEST_F(LoopTable, StandingStillItSleepsToTheNextMinuteOrTheEndOfAPauseAndWakesOnInput) {
  MainLoop loop(g);
  // The pause before the dealing: the pass that starts it already knows the
  // game waits, and the loop wakes exactly when the pause runs out.
  ASSERT_TRUE(PassUntil(loop, [](const Game& x) { return x.GameState == kStatePaused; }));
  ASSERT_TRUE(loop.StandingStill());
  const int64_t end = g.DelayStart + g.DelayLength;
  loop.Pass();
  EXPECT_EQ(sys.GetTickCount(), end + 1);
  EXPECT_NE(g.GameState, kStatePaused);

  ASSERT_TRUE(PassUntil(loop, HumanDue));
  for (int i = 0; i < 3 && !loop.StandingStill(); ++i) loop.Pass();
  ASSERT_TRUE(loop.StandingStill());
  sys.SetNextMinuteTick(sys.GetTickCount() + 30000);
  const int64_t presented = sys.FramesPresented(), waits = sys.Waits();
  loop.Pass();
  EXPECT_EQ(sys.Waits(), waits + 1);
  EXPECT_EQ(sys.GetTickCount(), sys.NextMinuteTick());  // slept to the minute
  EXPECT_EQ(sys.FramesPresented(), presented);          // same picture: not presented
  EXPECT_TRUE(loop.StandingStill());

  sys.SetCursor(sys.Input().MouseX + 5, sys.Input().MouseY);  // the pointer moves
  sys.SetNextMinuteTick(kNoDeadline);
  loop.Pass();
  EXPECT_EQ(sys.FramesPresented(), presented + 1);
  EXPECT_FALSE(loop.StandingStill());
  loop.Pass();
  EXPECT_TRUE(loop.StandingStill());
  EXPECT_EQ(sys.FramesPresented(), presented + 1);
}

// Whenever the loop decides the game stands still, a frame more with the same
// input and clock changes nothing of the game: the loop may sleep.
TEST(LoopStill, AFrameMoreWhileStandingStillChangesNothing) {
  for (const uint64_t seed : {2u, 5u}) {
    SCOPED_TRACE(seed);
    MatchFixture m(seed);
    ScriptedPlayer player(m.Sys, seed);
    MainLoop loop(m.G);
    int stills = 0;
    const int target = m.Checker.MatchesFinished() + 1;
    for (int pass = 0; pass < 400000 && m.Checker.MatchesFinished() < target; ++pass) {
      player.BeforeFrame(m.G);
      loop.Pass();
      m.Checker.AfterFrame(m.G);
      if (!loop.StandingStill()) continue;
      ++stills;
      const CardStore cards = m.G;
      const FlowStore flow = m.G;
      const AidStore aids = m.G;
      UpdateFrame(m.G);
      ASSERT_TRUE(cards == static_cast<const CardStore&>(m.G) &&
                  flow == static_cast<const FlowStore&>(m.G) &&
                  aids == static_cast<const AidStore&>(m.G))
          << "pass " << pass << " in state " << m.G.GameState;
    }
    EXPECT_EQ(m.Checker.MatchesFinished(), target);
    EXPECT_GT(stills, 100);
    for (const std::string& f : m.Checker.Failures()) ADD_FAILURE() << f;
  }
}

}  // namespace
}  // namespace zandivar
