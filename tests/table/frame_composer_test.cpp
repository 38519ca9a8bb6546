// Composing only what changed gives, on every frame of a whole seeded match,
// the picture that drawing the whole frame gives.

#include "table/frame_composer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "sim/frame_moments.h"
#include "sim/scripted_player.h"
#include "support/assets_fixture.h"
#include "support/match_fixture.h"

namespace zandivar {
namespace {

// One seeded match drawn with the built pictures. The constructor hands the player to the fixture
// and keeps the loader's message in Error, so a test can assert that it is empty before the first
// frame.
struct DrawnMatch {
  explicit DrawnMatch(uint64_t seed) : Player(Fx.Sys, seed) {
    Fx.Player = &Player;
    Error = LoadPicturesFromPak(Fx.G, BuiltPakPath());
    Fx.G.DrawingEnabled = true;
  }
  // Fx stands before Player because members are built in declaration order and Player takes
  // Fx.Sys.
  MatchFixture Fx{1};
  ScriptedPlayer Player;
  std::string Error;
};

// Compares the raw bytes first and looks for the place only when they differ. The index becomes a
// point on an 800 wide frame: 1605 gives (5, 2). Both surfaces must have the same size, since only
// a's is used.
bool SamePixels(const Surface& a, const Surface& b, int& firstX, int& firstY) {
  const std::vector<Pixel>&pa = a.Pixels(), &pb = b.Pixels();
  if (std::memcmp(pa.data(), pb.data(), pa.size() * sizeof(Pixel)) == 0) return true;
  for (size_t i = 0; i < pa.size(); ++i) {
    if (pa[i] == pb[i]) continue;
    firstX = static_cast<int>(i % 800), firstY = static_cast<int>(i / 800);
    break;
  }
  return false;
}

TEST(FrameComposer, EveryFrameOfAMatchEqualsTheWholeFrameDrawn) {
  DrawnMatch whole(7), partial(7);
  ASSERT_EQ(whole.Error, "");
  ASSERT_EQ(partial.Error, "");
  FrameComposer composer;
  partial.Fx.G.Composer = &composer;
  // One match more than at the start; if play stalls, the frame limit ends the loop and the count
  // check after it fails.
  const int target = partial.Fx.Checker.MatchesFinished() + 1;
  int64_t frames = 0;
  while (partial.Fx.Checker.MatchesFinished() < target && frames < 200000) {
    whole.Fx.Frame();
    partial.Fx.Frame();
    ++frames;
    int x = 0, y = 0;
    ASSERT_TRUE(SamePixels(whole.Fx.Sys.BackBuffer(), partial.Fx.Sys.BackBuffer(), x, y))
        << "frame " << frames << " differs first at (" << x << ", " << y << ") in state "
        << partial.Fx.G.GameState;
  }
  EXPECT_EQ(partial.Fx.Checker.MatchesFinished(), target);
  EXPECT_EQ(partial.Fx.G.DealNumber, whole.Fx.G.DealNumber);
  // Frames that show nothing new are neither composed nor presented.
  EXPECT_LT(composer.FramesChanged(), frames * 9 / 10);
  EXPECT_EQ(partial.Fx.Sys.FramesPresented(), composer.FramesChanged());
}

}  // namespace
}  // namespace zandivar
