// Composing only what changed gives, on every frame of a whole seeded match,
// the picture that drawing the whole frame gives.

#include "table/frame_composer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "flow/play_aids.h"
#include "flow/update_frame.h"
#include "platform/platform.h"
#include "sim/frame_moments.h"
#include "sim/scripted_player.h"
#include "state/state_names.h"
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

// The aids' keys pressed at random between the scripted player's moves: the
// pages, the pause, the last trick and the hint come and go over the table.
class AidKeyPresser {
 public:
  explicit AidKeyPresser(uint64_t seed) : random_(seed) {}
  // The keys held in the coming frame; H mostly when the human may act on it.
  std::vector<uint8_t> Next(const Game& g) {
    static constexpr uint8_t kKeys[] = {kKeyTab, kKeyF1, kKeyP, kKeyL, kKeyH};
    // The player clicks on at the deal's end, which a pause would not hold.
    const bool mayPause = g.GameState != kStateEndOfMatch || g.GamePaused;
    if (held_ == 0 && pause_left_ > 0 && --pause_left_ == 0) {
      if (mayPause)
        Hold(kKeyP, 1);  // P again
      else
        pause_left_ = 1;
    }
    if (held_ == 0 && HumanMayAct(g) && !g.HintShown && Draw(4) == 0) Hold(kKeyH, 1);
    if (held_ == 0 && Draw(40) == 0) {
      const uint8_t key = kKeys[Draw(5)];
      if (key == kKeyP && !mayPause) return {};
      Hold(key, key == kKeyL ? 1 + Draw(20) : 1 + Draw(3));
      if (key == kKeyP && pause_left_ == 0) pause_left_ = 5 + Draw(60);
    }
    if (held_ == 0) return {};
    --held_;
    return {key_};
  }

 private:
  int Draw(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
  void Hold(uint8_t key, int frames) { key_ = key, held_ = frames; }

  std::mt19937 random_;
  uint8_t key_ = 0;
  int held_ = 0;
  int pause_left_ = 0;
};

// One frame of a drawn match with the aid keys held on top of the player's input.
void FrameWithKeys(DrawnMatch& m, const std::vector<uint8_t>& keys) {
  MatchRunner& fx = m.Fx;
  m.Player.BeforeFrame(fx.G);
  for (uint8_t key : {kKeyTab, kKeyF1, kKeyL, kKeyH}) fx.Sys.SetKey(key, false);
  for (uint8_t key : keys) fx.Sys.SetKey(key, true);
  fx.Sys.AdvanceClock(fx.FrameMs);
  UpdateFrame(fx.G);
  fx.Checker.AfterFrame(fx.G);
}

TEST(FrameComposer, PagesPauseLastTrickAndHintsComeAndGoAsIfEveryFrameWereWhole) {
  DrawnMatch whole(3), partial(3);
  ASSERT_EQ(partial.Error, "");
  whole.Fx.G.ShowHints = partial.Fx.G.ShowHints = true;
  FrameComposer composer;
  partial.Fx.G.Composer = &composer;
  AidKeyPresser presser(5);
  bool paged = false, paused = false, lastTrick = false, hinted = false;
  for (int frame = 1; frame <= 40000 && partial.Fx.G.DealNumber < 3; ++frame) {
    const std::vector<uint8_t> keys = presser.Next(partial.Fx.G);
    FrameWithKeys(whole, keys);
    FrameWithKeys(partial, keys);
    const Game& g = partial.Fx.G;
    paged |= g.ScoresShown || g.KeysPanelShown;
    paused |= partial.Fx.G.GamePaused;
    lastTrick |= g.LastTrickHeld;
    hinted |= g.HintShown;
    int x = 0, y = 0;
    ASSERT_TRUE(SamePixels(whole.Fx.Sys.BackBuffer(), partial.Fx.Sys.BackBuffer(), x, y))
        << "frame " << frame << " differs first at (" << x << ", " << y << ") in state "
        << g.GameState << (g.ScoresShown ? ", scores shown" : "")
        << (g.KeysPanelShown ? ", keys shown" : "") << (partial.Fx.G.GamePaused ? ", paused" : "");
  }
  EXPECT_GE(partial.Fx.G.DealNumber, 3);
  EXPECT_TRUE(paged);
  EXPECT_TRUE(paused);
  EXPECT_TRUE(lastTrick);
  EXPECT_TRUE(hinted);
  for (const std::string& f : partial.Fx.Checker.Failures()) ADD_FAILURE() << f;
}

TEST(FrameComposer, DrawingOnTheTargetElsewhereMakesTheNextFrameWhole) {
  Surface target(40, 30), tile(10, 10);
  tile.Fill({0, 0, 10, 10}, 0x1234);
  FrameComposer composer;
  for (int frame = 0; frame < 3; ++frame) {
    if (frame == 2) target.Fill({0, 0, 40, 30}, 0xFFFF);  // a page presented over it
    composer.Begin(target);
    ClippedBlit(tile, target, EmptyRect, 0, 0, 0);
    ClippedBlit(tile, target, EmptyRect, 20, 10, 0);
    EXPECT_EQ(composer.Finish(target), frame != 1) << frame;
  }
  // Only the two tiles' pixels are drawn in the whole frame: the rest keeps
  // what was there, and the tiles are back.
  EXPECT_EQ(target.Row(15)[25], 0x1234);
  EXPECT_EQ(target.Row(5)[5], 0x1234);
}

}  // namespace
}  // namespace zandivar
