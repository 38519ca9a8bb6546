// The table's render scale follows the open output while the game runs: a
// window moved to a larger monitor, resized or switched to full screen.

#include "app/render_scale_follower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/main_loop.h"
#include "app/scaled_unpacking.h"
#include "resources/scaled_pak.h"
#include "sim/frame_moments.h"
#include "support/assets_fixture.h"
#include "support/match_fixture.h"
#include "support/temp_folder.h"

namespace zandivar {
namespace {

namespace fs = std::filesystem;

// The first deal drawn on the real pictures at scale 1 with "Sharp table" on,
// the built archives of the scales given beside the program.
struct FollowingTable : ::testing::Test {
  MatchFixture m{1};
  Game& g = m.G;
  HeadlessPlatform& sys = m.Sys;
  TempFolder app;
  std::ostringstream log;
  ResourceUnpacker unpacker{app.Path()};
  RenderScaleFollower follower{g, unpacker, log};

  void Ship(std::initializer_list<int> scales) {
    const fs::path built = fs::path(BuiltPakPath()).parent_path();
    for (int k : scales) fs::copy_file(built / ScaledPakName(k), app.File(ScaledPakName(k)));
  }
  void SetUp() override {
    ASSERT_EQ(LoadPicturesFromPak(g, BuiltPakPath()), "");
    g.DrawingEnabled = true;
    g.SharpTable = true;
    g.AppPath = app.Path();
  }
  void PassFor(MainLoop& loop, int64_t ms) {
    const int64_t end = sys.GetTickCount() + ms;
    while (sys.GetTickCount() < end) loop.Pass();
  }
  // Nothing of an unpacked tree is left beside the archives.
  void ExpectOnlyArchives() {
    for (const auto& entry : fs::directory_iterator(app.Path()))
      EXPECT_EQ(entry.path().extension(), ".pak") << entry.path();
  }
};

constexpr PixelScale kOne = PixelScale::Whole(1), kTwo = PixelScale::Whole(2);
// 1920 x 1080 fitted: 1440 x 1080.
constexpr PixelScale kFitted = PixelScale::InSteps(360);

TEST_F(FollowingTable, ALargerOutputThatStandsDrawsTheTableAtItsScaleAndASmallerOneBack) {
  Ship({1, 2});
  MainLoop loop(g);
  loop.FollowOutput(follower);
  PassFor(loop, 100);
  sys.SetOutputSize(1920, 1080);
  PassFor(loop, kRescaleSettleMs - 50);  // still being dragged, perhaps
  EXPECT_EQ(g.RenderScale, kOne);
  PassFor(loop, 100);
  ASSERT_EQ(g.RenderScale, kFitted) << log.str();
  EXPECT_EQ(sys.RenderScale(), kFitted);
  EXPECT_EQ(g.PictureScale, 2);  // the archive above, resampled
  EXPECT_EQ(g.CardFaces[0]->Width(), kFitted.Pixel(g.CardWidth));
  EXPECT_EQ(sys.LastFrame().Width(), 1440);
  // The first frame at the new scale is drawn whole: at the deck's place in
  // the middle of the table it is not the cleared back buffer.
  EXPECT_NE(sys.LastFrame().Row(540)[720], 0);
  ExpectOnlyArchives();

  sys.SetOutputSize(800, 600);
  PassFor(loop, kRescaleSettleMs + 50);
  EXPECT_EQ(g.RenderScale, kOne);
  EXPECT_EQ(g.PictureScale, 1);
  EXPECT_EQ(sys.LastFrame().Width(), 800);
  EXPECT_EQ(log.str(), "");
  ExpectOnlyArchives();
}

// Asleep while nothing moves, the game still wakes to follow the output.
TEST_F(FollowingTable, AGameStandingStillWakesToFollow) {
  Ship({1, 2});
  MainLoop loop(g);
  loop.FollowOutput(follower);
  for (int i = 0; i < 20000 && !(loop.StandingStill() && g.WaitingForHuman); ++i) loop.Pass();
  ASSERT_TRUE(loop.StandingStill() && g.WaitingForHuman);
  sys.SetOutputSize(1600, 1200);
  for (int i = 0; i < 5 && g.RenderScale == kOne; ++i) loop.Pass();
  EXPECT_EQ(g.RenderScale, kTwo);
}

TEST_F(FollowingTable, AShortLivedSizeOrAPausedGameChangesNothingUntilItStands) {
  Ship({1, 2});
  MainLoop loop(g);
  loop.FollowOutput(follower);
  sys.SetOutputSize(1600, 1200);
  PassFor(loop, kRescaleSettleMs - 50);
  sys.SetOutputSize(800, 600);
  PassFor(loop, 2 * kRescaleSettleMs);
  EXPECT_EQ(g.RenderScale, kOne);

  sys.SetKey(kKeyP, true);
  loop.Pass();
  sys.SetKey(kKeyP, false);
  ASSERT_TRUE(g.GamePaused);
  sys.SetOutputSize(1600, 1200);
  for (int i = 0; i < 50; ++i) {
    sys.AdvanceClock(20);
    loop.Pass();
  }
  EXPECT_EQ(g.RenderScale, kOne);
  sys.SetKey(kKeyP, true);
  loop.Pass();
  sys.SetKey(kKeyP, false);
  PassFor(loop, 50);
  EXPECT_EQ(g.RenderScale, kTwo);
}

// Without the wanted archive the pictures come from a lower one, drawn again
// at the wanted scale; without any, the table stays as it is.
TEST_F(FollowingTable, WithoutTheWantedArchiveALowerOneServesAndSaysSoOnce) {
  Ship({1});
  MainLoop loop(g);
  loop.FollowOutput(follower);
  sys.SetOutputSize(1600, 1200);
  PassFor(loop, 3 * kRescaleSettleMs);
  EXPECT_EQ(g.RenderScale, kTwo);
  EXPECT_EQ(g.PictureScale, 1);
  EXPECT_EQ(sys.LastFrame().Width(), 1600);
  const std::string said = log.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;  // not tried again
  EXPECT_NE(said.find("res117-2x.pak is missing. Using res117.pak instead.\n"), std::string::npos)
      << said;
  ExpectOnlyArchives();

  // Without any archive at all the table stays as it is: no error ends the game.
  fs::remove(app.File(ScaledPakName(1)));
  sys.SetOutputSize(800, 600);
  PassFor(loop, 2 * kRescaleSettleMs);
  EXPECT_EQ(g.RenderScale, kTwo);
  EXPECT_NE(log.str().find("The table stays at scale 2.\n"), std::string::npos) << log.str();
  EXPECT_TRUE(sys.Messages().empty());
}

}  // namespace
}  // namespace zandivar
