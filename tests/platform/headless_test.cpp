/*
 * Drives a headless platform object through cursor, sound, random number, drawing and shutdown
 * calls, then reads the outcome back from the state it keeps. Tests that need a platform build
 * their own, so no state carries over between them. Ending the program shows up as a thrown
 * ProgramExit, after which the same object is still asked for its messages, its cursor and whether
 * it was released.
 */
#include <gtest/gtest.h>

#include "platform/error_text.h"
#include "platform/headless/headless_platform.h"

namespace zandivar {
namespace {

TEST(HeadlessPlatform, MouseStartsCentredAndIsClamped) {
  HeadlessPlatform sys;
  EXPECT_EQ(sys.Input().MouseX, 400);
  EXPECT_EQ(sys.Input().MouseY, 300);
  sys.Mouse();
  sys.SetCursor(900, -5);
  sys.PollMouse();
  // The far edge itself is allowed: 900 comes back as 800, not 799, and -5 as 0.
  EXPECT_EQ(sys.Input().MouseX, 800);
  EXPECT_EQ(sys.Input().MouseY, 0);
}

TEST(HeadlessPlatform, SoundsDoNothingWithoutADevice) {
  HeadlessPlatform sys;
  sys.SetSoundAvailable(false);
  sys.OpenSound();
  SoundBuffer b = 0;
  sys.LoadSound(b, "x.wav");
  sys.PlaySound(b, false);
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(sys.Sounds().empty());
}

TEST(HeadlessPlatform, SameSeedSameNumbers) {
  HeadlessPlatform a(7), b(7), c(8);
  for (int i = 0; i < 100; ++i) {
    // Drawn once and kept, because another call would move a on and put it out of step with b.
    const double x = a.Rnd();
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    EXPECT_EQ(x, b.Rnd());
  }
  EXPECT_NE(a.Rnd(), c.Rnd());
}

// A back buffer drawn on and clipped comes back cleared and whole, at the same
// scale as at another, of the table's pixels at that scale.
TEST(Platform, RenderScaleGivesAClearedWholeBackBuffer) {
  const struct {
    PixelScale Scale;
    int Width, Height;
  } scales[] = {{PixelScale::Whole(1), 800, 600},
                {PixelScale::Whole(2), 1600, 1200},
                {PixelScale::InSteps(360), 1440, 1080}};
  for (const auto& first : scales)
    for (const auto& again : scales) {
      SCOPED_TRACE(first.Width);
      SCOPED_TRACE(again.Width);
      HeadlessPlatform sys;
      sys.SetRenderScale(first.Scale);
      Surface& back = sys.BackBuffer();
      back.Fill({10, 10, 20, 20}, 0x1234);
      back.ClipRect = {0, 0, 5, 5};
      sys.SetRenderScale(again.Scale);
      EXPECT_EQ(sys.RenderScale(), again.Scale);
      EXPECT_EQ(sys.BackBuffer().Width(), again.Width);
      EXPECT_EQ(sys.BackBuffer().Height(), again.Height);
      EXPECT_EQ(sys.BackBuffer().ClipRect, (Rect{0, 0, 800, 600}));
      // Unit 15 lies inside the square filled from 10 to 20 and outside the 5 x 5 clip, so a clear
      // held back by the old clip would leave 0x1234 here. At 1440 pixels for 800 units it is
      // pixel 27.
      const int at = again.Scale.Pixel(15);
      EXPECT_EQ(sys.BackBuffer().Row(at)[at], 0);
    }
}

TEST(EndProgram, EmptyMessageEndsWithoutAMessageBox) {
  HeadlessPlatform sys;
  sys.SetSystemCursor(false);
  try {
    sys.EndProgram("");
    // Reached only if EndProgram returns instead of throwing.
    FAIL();
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.Status, 0);
  }
  EXPECT_TRUE(sys.Messages().empty());
  EXPECT_TRUE(sys.CursorVisible);
  EXPECT_TRUE(sys.Released());
}

TEST(EndProgram, MissingPictureShowsTheRoutineHeading) {
  HeadlessPlatform sys;
  std::unique_ptr<Surface> s;
  EXPECT_THROW(sys.CreateSurfaceFromFile(s, "/nonexistent/a.bmp"), ProgramExit);
  // Searching backwards from position 0 can match only at the very start, so the heading must open
  // the text.
  ASSERT_EQ(sys.Messages().size(), 1u);
  EXPECT_EQ(sys.Messages()[0].Text.rfind(
                "Error in function CreateSurfaceFromFile() \r\nError Number: ", 0),
            0u);
  // A second call while exiting cannot loop back into the release.
  EXPECT_THROW(sys.EndProgram("again"), ProgramExit);
  EXPECT_EQ(sys.Messages().size(), 1u);
}

TEST(ErrorText, HasHeadingNumberAndDescription) {
  EXPECT_EQ(PlatformErrorText("Mouse", 5, "Access denied"),
            "Error in function Mouse() \r\nError Number: 5\r\nAccess denied");
}

}  // namespace
}  // namespace zandivar
