#include "platform/sdl/window_place.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/sdl/window_size.h"

namespace zandivar {

void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom << ")";
}

namespace {

// The frame openbox gives the game window: a title bar of 20, a foot of 5.
constexpr FrameExtents kOpenbox{1, 1, 20, 5};
constexpr FrameExtents kNoFrame{};

TEST(WindowSizes, LargestHalfStepThatFitsTheWorkArea) {
  const struct {
    int workW, workH;
    WindowSize want;
  } cases[] = {
      {800, 600, {800, 600}},     {1024, 768, {800, 600}},    {1280, 994, {1200, 900}},
      {1920, 1050, {1200, 900}},  {1920, 1200, {1600, 1200}}, {2560, 1400, {1600, 1200}},
      {3840, 2110, {2800, 2100}}, {1024, 552, {736, 552}},    {640, 1000, {640, 480}},
      {0, 0, {800, 600}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WindowSizeFor(c.workW, c.workH, 800, 600), c.want) << c.workW << "x" << c.workH;
}

// A new window with its frame fits the work area and the frame is centred.
TEST(WindowPlaces, ANewWindowFitsWithItsFrameAndTheFrameIsCentred) {
  const struct {
    const char* name;
    Rect work;
    FrameExtents frame;
    Rect want;
  } cases[] = {
      // 800 x 600 would lose its foot under the title bar.
      {"800 x 600 under openbox", {0, 0, 800, 600}, kOpenbox, {17, 20, 783, 595}},
      {"800 x 600 bare", {0, 0, 800, 600}, kNoFrame, {0, 0, 800, 600}},
      // The frame 1202 x 925 at (359, 77).
      {"1920 x 1080 under openbox", {0, 0, 1920, 1080}, kOpenbox, {360, 97, 1560, 997}},
      {"1280 x 1024 bare", {0, 0, 1280, 1024}, kNoFrame, {40, 62, 1240, 962}},
      {"second monitor below a panel", {1920, 30, 3200, 1024}, kOpenbox, {1960, 84, 3160, 984}},
      {"work area unknown", {}, kNoFrame, {0, 0, 800, 600}},
  };
  for (const auto& c : cases) EXPECT_EQ(CentredPlace(c.work, c.frame, 800, 600), c.want) << c.name;
}

// A remembered place stays while the window is wholly on a display, else it is
// brought onto the nearest one, smaller only where it must be.
TEST(WindowPlaces, ARememberedPlaceOffTheDisplaysIsBroughtOntoTheNearest) {
  const std::vector<Rect> one{{0, 0, 1920, 1080}};
  const std::vector<Rect> two{{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}};
  const std::vector<Rect> small{{0, 0, 1024, 768}};
  const struct {
    const char* name;
    Rect place;
    FrameExtents frame;
    std::vector<Rect> works;
    Rect want;
  } cases[] = {
      {"on the display", {100, 120, 1300, 1020}, kOpenbox, one, {100, 120, 1300, 1020}},
      {"against the edges", {1, 20, 1919, 1075}, kOpenbox, one, {1, 20, 1919, 1075}},
      {"on the second display", {2000, 50, 2800, 650}, kOpenbox, two, {2000, 50, 2800, 650}},
      {"title bar above the top", {100, 10, 900, 610}, kOpenbox, one, {100, 20, 900, 620}},
      {"monitor gone on the right", {2500, 100, 3700, 1000}, kOpenbox, one, {719, 100, 1919, 1000}},
      {"monitor gone on the left", {-1500, 200, -700, 800}, kNoFrame, two, {0, 200, 800, 800}},
      {"a smaller screen", {100, 100, 1300, 1000}, kOpenbox, small, {1, 20, 1023, 763}},
      {"across two displays", {1800, 100, 2600, 700}, kNoFrame, two, {1800, 100, 2600, 700}},
      {"across two displays and above them",
       {1800, -50, 2600, 550},
       kNoFrame,
       two,
       {1920, 0, 2720, 600}},
      {"no display known", {5000, 5000, 5800, 5600}, kOpenbox, {}, {5000, 5000, 5800, 5600}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceOnDisplays(c.place, c.frame, c.works), c.want) << c.name;
}

}  // namespace
}  // namespace zandivar
