/*
 * Checks how frames are paced and how little of each is sent to the display. Pacing is decided
 * from measured frame intervals, a refresh rate and, optionally, the time spent presenting. The
 * upload cache remembers the last frame it was shown, so the checks on it build on one another and
 * can't be reordered. The remaining tests cover widening 16-bit pixels to 32 bits and the row
 * fingerprint, which must differ after small or self-cancelling edits.
 */
#include "platform/sdl/frame_pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/decode/picture_decode.h"
#include "platform/sdl/frame_upload.h"

namespace zandivar {
namespace {

// The limit is three quarters of a refresh period: at 60 Hz that is 0.75 * 16.67 = 12.5 ms, so
// 12.4 means the timer and 12.6 the display. At 144 Hz it falls to about 5.2 ms, which 6.9 passes.
// A lone 40 ms frame must not tip the result, and no measurements at all choose the timer.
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

// Frames 16.7 ms apart look like vsync, but a slow machine gives the same spacing. The third
// argument settles it: presents of 0.2 ms didn't wait, those of 14 ms did.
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

TEST(FrameUpload, OnlyTheRowsThatChangedAreUploadedAgain) {
  Surface frame(8, 6);
  FrameUploadCache cache;
  // Each call also records the frame, so a change is reported once. Last is one past the final
  // row, and an empty span is folded to First, First.
  auto rows = [&] {
    const RowSpan r = cache.ChangedRows(frame);
    return std::pair{r.First, r.Empty() ? r.First : r.Last};
  };
  EXPECT_EQ(rows(), std::pair(0, 6));  // the first frame goes up whole
  EXPECT_TRUE(cache.ChangedRows(frame).Empty());
  frame.Fill({0, 0, 8, 6}, 0);  // written again with the same pixels
  EXPECT_TRUE(cache.ChangedRows(frame).Empty());
  frame.MutableRow(5)[7] = 1;  // one pixel, the very last
  EXPECT_EQ(rows(), std::pair(5, 6));
  frame.MutableRow(1)[0] = 2;
  frame.MutableRow(3)[4] = 2;
  EXPECT_EQ(rows(), std::pair(1, 4));  // the rows between are sent too
  EXPECT_TRUE(cache.ChangedRows(frame).Empty());
  cache.Invalidate();
  EXPECT_EQ(rows(), std::pair(0, 6));
  // 8 x 6 and 6 x 8 both hold 48 pixels, so a pixel count alone would miss the new shape; Last is
  // the new height.
  EXPECT_EQ(cache.ChangedRows(Surface(6, 8)).Last, 8);  // same pixels, other shape
}

TEST(FrameUpload, RowsNamedAsChangedAreComparedAndTrimmedButAFirstFrameGoesUpWhole) {
  Surface frame(8, 6);
  FrameUploadCache cache;
  auto rows = [&](RowSpan within) {
    const RowSpan r = cache.ChangedRows(frame, within);
    return std::pair{r.First, r.Empty() ? r.First : r.Last};
  };
  // There is no earlier frame to compare with yet, so the named rows 2 to 3 are ignored.
  EXPECT_EQ(rows({2, 3}), std::pair(0, 6));
  frame.Fill({0, 1, 8, 5}, 0);  // drawn again over rows 1 to 4, one pixel changed
  frame.MutableRow(3)[2] = 4;
  EXPECT_EQ(rows({1, 5}), std::pair(3, 4));
  EXPECT_TRUE(cache.ChangedRows(frame, {1, 5}).Empty());
  frame.MutableRow(5)[0] = 4;
  EXPECT_EQ(rows({-2, 60}), std::pair(5, 6));  // clamped to the frame
}

// A 5-bit value v becomes v << 3 | v >> 2, so 31 reaches 255 and not 248; for 16 that is 128 | 4 =
// 0x84. Green has 6 bits: 32 gives 128 | 2 = 0x82.
TEST(FrameUpload, ExpandsEachChannelFillingItsLowBitsFromItsTopBits) {
  const Pixel in[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8410};
  uint32_t out[6] = {};
  ExpandRowToXrgb(in, out, 6);
  EXPECT_EQ(out[0], 0x000000u);
  EXPECT_EQ(out[1], 0xFFFFFFu);
  EXPECT_EQ(out[2], 0xFF0000u);
  EXPECT_EQ(out[3], 0x00FF00u);
  EXPECT_EQ(out[4], 0x0000FFu);
  EXPECT_EQ(out[5], 0x848284u);  // 10000 -> 10000100, 100000 -> 10000010
  // Every pixel as the picture writer expands it.
  std::vector<Pixel> all(65536);
  for (size_t p = 0; p < all.size(); ++p) all[p] = static_cast<Pixel>(p);
  std::vector<uint32_t> wide(all.size());
  ExpandRowToXrgb(all.data(), wide.data(), static_cast<int32_t>(all.size()));
  for (size_t p = 0; p < all.size(); ++p) {
    unsigned char r = 0, g = 0, b = 0;
    ExpandRgb565(all[p], r, g, b);
    // Stops at the first mismatch, where an expectation could report thousands.
    ASSERT_EQ(wide[p], (uint32_t{r} << 16) | (uint32_t{g} << 8) | b) << p;
  }
}

// Changes a weak row checksum would miss: pixels swapped or moved, equal and
// opposite changes, a change in the last pixels of a row whose width is no
// multiple of four, changes one lane apart (32 bytes), changes of the top bit.
struct RowChange {
  // Becomes part of the test's name, so it must be unique and without spaces.
  const char* Name;
  int32_t Width;
  // Must really alter the row and keep its length, as Width is used again afterwards.
  void (*Apply)(std::vector<Pixel>&);
};

class FingerprintChange : public ::testing::TestWithParam<RowChange> {};

TEST_P(FingerprintChange, ChangesTheFingerprint) {
  const RowChange& c = GetParam();
  std::vector<Pixel> row(static_cast<size_t>(c.Width));
  // Neighbours differ by 97 within each run of 13, so swapping or shifting pixels does change the
  // row. Pixels 3 and 700 differ too, with remainders 3 and 11.
  for (size_t x = 0; x < row.size(); ++x) row[x] = static_cast<Pixel>(0x4208 + 97 * (x % 13));
  const uint64_t before = RowFingerprint(row.data(), c.Width);
  EXPECT_EQ(RowFingerprint(row.data(), c.Width), before);
  c.Apply(row);
  EXPECT_NE(RowFingerprint(row.data(), c.Width), before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FingerprintChange,
    ::testing::Values(
        RowChange{"swap", 800, [](std::vector<Pixel>& r) { std::swap(r[10], r[11]); }},
        RowChange{"swapFarApart", 800, [](std::vector<Pixel>& r) { std::swap(r[3], r[700]); }},
        RowChange{"shiftedRun", 1440,
                  [](std::vector<Pixel>& r) {
                    // Moves 200 pixels one place left, with the first going to the end: the same
                    // values, so a plain sum stays equal.
                    std::rotate(r.begin() + 200, r.begin() + 201, r.begin() + 400);
                  }},
        RowChange{"upAndDown", 800,
                  [](std::vector<Pixel>& r) {
                    // Pixels 20 and 36 lie 16 pixels, or 32 bytes, apart, and +1 with -1 leaves
                    // their sum unchanged.
                    r[20] += 1;
                    r[36] -= 1;
                  }},
        RowChange{"sameChangeOneLaneApart", 800,
                  [](std::vector<Pixel>& r) {
                    // 0x0821 flips the lowest bit of red, green and blue. Done twice, it would
                    // cancel out if lanes were merely XORed together.
                    r[40] ^= 0x0821;
                    r[56] ^= 0x0821;
                  }},
        RowChange{"topBits", 800,
                  [](std::vector<Pixel>& r) {
                    // Two flips of the top bit change a 16-bit sum by 0x10000 or nothing, both of
                    // which vanish.
                    r[0] ^= 0x8000;
                    r[799] ^= 0x8000;
                  }},
        RowChange{"lastPixelOfAnOddRow", 7, [](std::vector<Pixel>& r) { r[6] += 1; }},
        RowChange{"tailOfAWideRow", 1441, [](std::vector<Pixel>& r) { r[1437] = 0; }}),
    [](const ::testing::TestParamInfo<RowChange>& i) { return std::string(i.param.Name); });

}  // namespace
}  // namespace zandivar
