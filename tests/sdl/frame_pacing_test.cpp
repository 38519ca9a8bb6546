#include "platform/sdl/frame_pacing.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/frame_upload.h"

namespace zandivar {
namespace {

TEST(FramePacing, OwnTimerOnlyWherePresentsDoNotWait) {
  const struct {
    const char* name;
    std::vector<double> intervals;
    double hz;
    PacingMode want;
  } cases[] = {
      {"blocking at 60 Hz", std::vector<double>(30, 16.7), 60, PacingMode::DisplayVsync},
      {"simulated vsync at whole milliseconds", std::vector<double>(30, 16.0), 60,
       PacingMode::DisplayVsync},
      {"non-blocking", std::vector<double>(30, 3.0), 60, PacingMode::OwnTimer},
      {"just under three quarters", std::vector<double>(30, 12.4), 60, PacingMode::OwnTimer},
      {"just over three quarters", std::vector<double>(30, 12.6), 60, PacingMode::DisplayVsync},
      {"blocking at 144 Hz", std::vector<double>(30, 6.9), 144, PacingMode::DisplayVsync},
      {"a 144 Hz display checked against 60 Hz", std::vector<double>(30, 6.9), 60,
       PacingMode::OwnTimer},
      {"one slow frame among fast ones", {1, 1, 1, 1, 1, 1, 1, 1, 1, 40}, 60, PacingMode::OwnTimer},
      {"nothing measured", {}, 60, PacingMode::OwnTimer},
  };
  for (const auto& c : cases) EXPECT_EQ(DecidePacing(c.intervals, c.hz), c.want) << c.name;
}

TEST(FramePacing, PresentsThatReturnAtOnceMeanTheTimerEvenOnABusyMachine) {
  const std::vector<double> slowFrames(30, 16.7);
  EXPECT_EQ(DecidePacing(slowFrames, 60, std::vector<double>(30, 0.2)), PacingMode::OwnTimer);
  EXPECT_EQ(DecidePacing(slowFrames, 60, std::vector<double>(30, 14.0)), PacingMode::DisplayVsync);
  EXPECT_EQ(DecidePacing(std::vector<double>(30, 3.0), 60, std::vector<double>(30, 3.0)),
            PacingMode::OwnTimer);
}

TEST(FramePacing, RefreshRateFallsBackTo60) {
  EXPECT_EQ(RefreshRateOrDefault(0), 60.0);
  EXPECT_EQ(RefreshRateOrDefault(-1), 60.0);
  EXPECT_EQ(RefreshRateOrDefault(75), 75.0);
}

TEST(FrameUpload, IdenticalFramesAreNotUploadedAgain) {
  Surface frame(8, 4);
  FrameUploadCache cache;
  EXPECT_TRUE(cache.NeedsUpload(frame));  // the first frame always goes up
  EXPECT_FALSE(cache.NeedsUpload(frame));
  frame.Fill({0, 0, 8, 4}, 0);  // written again with the same pixels
  EXPECT_FALSE(cache.NeedsUpload(frame));
  frame.MutableRow(3)[7] = 1;  // one pixel, the very last
  EXPECT_TRUE(cache.NeedsUpload(frame));
  EXPECT_FALSE(cache.NeedsUpload(frame));
  cache.Invalidate();
  EXPECT_TRUE(cache.NeedsUpload(frame));
  EXPECT_TRUE(cache.NeedsUpload(Surface(4, 8)));  // same pixels, other shape
}

}  // namespace
}  // namespace zandivar
