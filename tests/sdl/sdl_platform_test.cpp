#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "sdl_test_support.h"

namespace zandivar {
namespace {

using sdltest::Captured;
using sdltest::TestOptions;
using sdltest::UseDummyDrivers;

int ExitStatus(Platform& sys, const std::string& message) {
  try {
    sys.EndProgram(message);
  } catch (const ProgramExit& e) {
    return e.Status;
  }
  ADD_FAILURE() << "EndProgram returned";
  return -1;
}

TEST(SdlDisplay, OpensTheLogicalScreenAndPacesWithItsOwnTimerWherePresentsDoNotWait) {
  UseDummyDrivers();
  std::vector<Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.BackBuffer().Fill({0, 0, 800, 600}, 0x1234);
  sys.OpenDisplay(true);
  ASSERT_NE(sys.Window(), nullptr);
  EXPECT_EQ(sys.ScreenRect, (Rect{0, 0, 800, 600}));
  EXPECT_EQ(sys.BackBuffer().Row(599)[799], 0);  // cleared when the display opened
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(sys.Renderer(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_TRUE(SDL_GetWindowFlags(sys.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The first frames are timed: the dummy display reports no refresh rate and
  // its presents return at once.
  EXPECT_EQ(sys.RefreshRate(), 60.0);
  EXPECT_FALSE(sys.PacingDecided());
  for (int i = 0; i < kPacingWarmUpFrames + kPacingProbeFrames; ++i) sys.Present();
  EXPECT_TRUE(sys.PacingDecided());
  EXPECT_EQ(sys.Pacing(), PacingMode::OwnTimer);
  EXPECT_TRUE(messages.empty());
}

// The first frame often reaches the window before the window system has
// mapped it at its size; the game then presents nothing until the deal's
// pause ends. The window gets that frame again at once, also while the first
// presents are still being timed, and the timing still decides.
TEST(SdlDisplay, AWindowThatLosesTheFirstFrameGetsItAgainWhileThePresentsAreTimed) {
  UseDummyDrivers();
  std::vector<Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.OpenDisplay(false);
  sys.BackBuffer().Fill({0, 0, 800, 600}, 0x07E0);
  sys.Present();
  const int64_t drawn = sys.FramesDrawn();
  sys.ProcessMessages();  // the events of opening the window
  SDL_SetWindowSize(sys.Window(), 1000, 700);
  sys.ProcessMessages();
  ASSERT_FALSE(sys.PacingDecided());
  EXPECT_GT(sys.FramesDrawn(), drawn);
  std::vector<Uint16> shown(1000 * 700);
  ASSERT_EQ(
      SDL_RenderReadPixels(sys.Renderer(), nullptr, SDL_PIXELFORMAT_RGB565, shown.data(), 2000), 0)
      << SDL_GetError();
  EXPECT_EQ(shown[350 * 1000 + 500], 0x07E0);  // the table's middle, letterboxed
  for (int i = 0; i < kPacingWarmUpFrames + kPacingProbeFrames && !sys.PacingDecided(); ++i)
    sys.Present();
  EXPECT_TRUE(sys.PacingDecided());
  EXPECT_EQ(sys.Pacing(), PacingMode::OwnTimer);
}

TEST(SdlDisplay, WindowedVariantIsResizableAndTitled) {
  UseDummyDrivers();
  std::vector<Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.OpenDisplay(false);
  EXPECT_TRUE(SDL_GetWindowFlags(sys.Window()) & SDL_WINDOW_RESIZABLE);
  EXPECT_FALSE(SDL_GetWindowFlags(sys.Window()) & SDL_WINDOW_FULLSCREEN);
  EXPECT_STREQ(SDL_GetWindowTitle(sys.Window()), "Zandivar");
}

// The window opens where it was last; a place off every display (a monitor
// since removed) is brought onto the dummy display (1024 x 768). Either way
// the window's place is known while it is open, and its size beforehand, for
// the scale the table is drawn at.
TEST(SdlDisplay, WindowedPlayOpensAtTheRememberedPlaceOrTheNearestOnADisplay) {
  UseDummyDrivers();
  struct Case {
    Rect Asked, Opened;
  };
  for (const Case& c : {Case{{40, 30, 940, 680}, {40, 30, 940, 680}},
                        Case{{5000, 5000, 5900, 5650}, {124, 118, 1024, 768}}}) {
    std::vector<Captured> messages;
    SdlPlatform sys(TestOptions(&messages));
    sys.WindowPlace = c.Asked;
    const std::pair<int32_t, int32_t> size{c.Opened.Width(), c.Opened.Height()};
    EXPECT_EQ(sys.OutputSize(false), size);
    sys.OpenDisplay(false);
    int w = 0, h = 0;
    SDL_GetWindowSize(sys.Window(), &w, &h);
    EXPECT_EQ(std::make_pair(w, h), size);
    EXPECT_EQ(sys.ShownOutputSize(), size);
    ASSERT_TRUE(sys.WindowPlace);
    EXPECT_EQ(*sys.WindowPlace, c.Opened);
  }
}

TEST(SdlDisplay, UnchangedFramesAreNeitherUploadedNorDrawnAgainAndTheScreenShowsTheBackBuffer) {
  UseDummyDrivers();
  std::vector<Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.OpenDisplay(false);
  // Past the first frames, which are all drawn to time the display.
  for (int i = 0; i < kPacingWarmUpFrames + kPacingProbeFrames; ++i) sys.Present();
  const int64_t uploads = sys.FrameUploads(), drawn = sys.FramesDrawn();
  EXPECT_FALSE(sys.HoldsFrameTexture());
  Surface& back = sys.BackBuffer();
  back.Fill({0, 0, 800, 600}, 0x07E0);
  back.Fill({100, 50, 300, 60}, 0xF81F);
  sys.Present();
  EXPECT_EQ(sys.FrameUploads(), uploads + 1);
  for (int i = 0; i < 3; ++i) {
    back.Fill({0, 0, 800, 600}, 0x07E0);  // redrawn to the same picture
    back.Fill({100, 50, 300, 60}, 0xF81F);
    sys.Present();
  }
  EXPECT_EQ(sys.FrameUploads(), uploads + 1);
  EXPECT_EQ(sys.FramesDrawn(), drawn + 1);  // the screen already shows it
  back.MutableRow(599)[0] = 0x001F;
  sys.Present();
  EXPECT_EQ(sys.FrameUploads(), uploads + 2);
  EXPECT_EQ(sys.FramesDrawn(), drawn + 2);
  // A resized window gets the unchanged frame drawn again at once: the game
  // itself presents nothing while nothing changes. Drawn one to one, the
  // software renderer takes the rows into the window's own pixels; scaled,
  // through a texture made for it, so each change of the two converts the
  // frame once.
  SDL_SetWindowSize(sys.Window(), 1000, 700);
  sys.ProcessMessages();
  EXPECT_EQ(sys.FrameUploads(), uploads + 3);
  EXPECT_EQ(sys.FramesDrawn(), drawn + 3);
  EXPECT_TRUE(sys.HoldsFrameTexture());
  sys.Present();
  EXPECT_EQ(sys.FrameUploads(), uploads + 3);
  EXPECT_EQ(sys.FramesDrawn(), drawn + 3);
  SDL_SetWindowSize(sys.Window(), 800, 600);
  sys.ProcessMessages();
  EXPECT_EQ(sys.FrameUploads(), uploads + 4);
  EXPECT_EQ(sys.FramesDrawn(), drawn + 4);
  EXPECT_FALSE(sys.HoldsFrameTexture());  // its memory is given back
  // Frames that change a band of rows each: the window keeps the rest, also
  // when the frame says where it was drawn.
  back.Fill({0, 300, 800, 310}, 0x001F);
  sys.Present();
  back.Fill({250, 0, 260, 600}, 0xFFE0);
  sys.Present();
  back.Fill({0, 305, 800, 306}, 0x07E0);
  sys.PresentChanged({0, 305, 800, 306});
  EXPECT_EQ(sys.FramesDrawn(), drawn + 7);

  // Read back what the software renderer drew into the 800 x 600 window.
  std::vector<Uint16> shown(800 * 600);
  ASSERT_EQ(
      SDL_RenderReadPixels(sys.Renderer(), nullptr, SDL_PIXELFORMAT_RGB565, shown.data(), 1600), 0)
      << SDL_GetError();
  EXPECT_EQ(shown, back.Pixels());
}

// The texture holds the back buffer's pixels at the render scale: a window
// that holds them shows every pixel as it is, whether the scale was set
// before the window opened or after; with "Sharp table" (OneToOne) also a
// larger window, centred between black bars, and frames that change a band
// of rows are copied into it one to one.
TEST(SdlDisplay, TheWindowShowsEveryPixelOfTheBackBufferAtItsScale) {
  const struct {
    const char* Name;
    PixelScale Scale;
    bool OneToOne;
    int WindowW, WindowH, Left, Top;
  } cases[] = {
      {"scale 2 filling the window", PixelScale::Whole(2), false, 1600, 1200, 0, 0},
      {"1.8 on a 1920 x 1080 screen", PixelScale::InSteps(360), true, 1920, 1080, 240, 0},
      {"1.35 in a window with bars all round", PixelScale::InSteps(270), true, 1090, 815, 5, 2},
  };
  for (const auto& c : cases)
    for (bool afterOpening : {false, true}) {
      SCOPED_TRACE(c.Name);
      SCOPED_TRACE(afterOpening ? "set after the window opened" : "set before");
      UseDummyDrivers();
      std::vector<Captured> messages;
      SdlPlatform sys(TestOptions(&messages));
      const auto [dw, dh] = sys.OutputSize(true);  // the dummy desktop
      EXPECT_GT(dw, 0);
      EXPECT_GT(dh, 0);
      EXPECT_EQ(sys.OutputSize(false), (std::pair<int32_t, int32_t>{800, 600}));
      sys.OneToOne = c.OneToOne;
      if (!afterOpening) sys.SetRenderScale(c.Scale);
      sys.OpenDisplay(false);
      if (afterOpening) sys.SetRenderScale(c.Scale);
      SDL_SetWindowSize(sys.Window(), c.WindowW, c.WindowH);
      sys.ProcessMessages();
      Surface& back = sys.BackBuffer();
      const int w = back.Width(), h = back.Height();
      back.Fill({0, 0, 800, 600}, 0x07E0);
      back.Fill({100, 50, 300, 60}, 0xF81F);
      back.MutableRow(h - 1)[w - 1] = 0x001F;  // one pixel, part of a unit
      for (int i = 0; i < kPacingWarmUpFrames + kPacingProbeFrames + 1; ++i) sys.Present();
      back.Fill({0, 300, 800, 310}, 0x001F);
      sys.PresentChanged({0, 300, 800, 310});
      back.Fill({0, 305, 800, 306}, 0xFFE0);
      sys.PresentChanged({0, 305, 800, 306});

      std::vector<Uint16> shown(static_cast<size_t>(c.WindowW) * c.WindowH);
      SDL_RenderSetLogicalSize(sys.Renderer(), 0, 0);  // read the window's own pixels
      ASSERT_EQ(SDL_RenderReadPixels(sys.Renderer(), nullptr, SDL_PIXELFORMAT_RGB565, shown.data(),
                                     2 * c.WindowW),
                0)
          << SDL_GetError();
      int wrong = 0;
      for (int y = 0; y < c.WindowH; ++y)
        for (int x = 0; x < c.WindowW; ++x) {
          const bool picture = x >= c.Left && x < c.Left + w && y >= c.Top && y < c.Top + h;
          const Pixel want = picture ? back.Row(y - c.Top)[x - c.Left] : 0;
          wrong += shown[static_cast<size_t>(y) * c.WindowW + x] != want;
        }
      EXPECT_EQ(wrong, 0);
      EXPECT_TRUE(messages.empty());
    }
}

TEST(SdlDisplay, HiddenWindowIsNotReadyAndWaitingReturns) {
  UseDummyDrivers();
  std::vector<Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  EXPECT_FALSE(sys.DisplayReady());  // no display yet
  sys.OpenDisplay(false);
  EXPECT_TRUE(sys.DisplayReady());
  SDL_HideWindow(sys.Window());
  EXPECT_FALSE(sys.DisplayReady());
  sys.WaitForWindowEvent();  // comes back on an event or after its timeout
  SDL_ShowWindow(sys.Window());
  sys.ProcessMessages();
  EXPECT_TRUE(sys.DisplayReady());
}

TEST(SdlDisplay, ClosingTheWindowIsReportedToTheMainLoop) {
  UseDummyDrivers();
  std::vector<Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.OpenDisplay(true);
  sys.GiveMeInput();
  sys.ProcessMessages();
  EXPECT_FALSE(sys.CloseRequested());
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(sys.Window());
  SDL_PushEvent(&close);
  sys.ProcessMessages();
  EXPECT_TRUE(sys.CloseRequested());
}

TEST(SdlDisplay, RefusesToRunInvisiblyWithoutADisplay) {
  UseDummyDrivers();
  std::vector<Captured> messages;
  SdlPlatformOptions options = TestOptions(&messages);
  options.AllowInvisibleDisplay = false;
  SdlPlatform sys(options);
  try {
    sys.OpenDisplay(true);
    FAIL() << "DirectX opened an invisible display";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.Status, 1);
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Text.rfind("Error in function DirectX() \r\nError Number: 2\r\n", 0), 0u)
      << messages[0].Text;
  EXPECT_NE(messages[0].Text.find("\"dummy\""), std::string::npos);
  EXPECT_NE(messages[0].Text.find("Please start the game from a graphical desktop session."),
            std::string::npos);
  EXPECT_EQ(sys.Window(), nullptr);
}

TEST(SdlExit, ReleasesEverythingBeforeTheMessageAppears) {
  UseDummyDrivers();
  std::vector<Captured> messages;
  SdlPlatformOptions options = TestOptions(&messages);
  SdlPlatform* self = nullptr;
  struct AtMessage {
    bool windowGone, videoDown, soundOff, cursorShown;
  };
  std::vector<AtMessage> seen;
  options.MessageSink = [&](const std::string& text, const std::string& caption) {
    messages.push_back({text, caption});
    seen.push_back({self->Window() == nullptr, SDL_WasInit(SDL_INIT_VIDEO) == 0,
                    !self->SoundEnabled && SDL_WasInit(SDL_INIT_AUDIO) == 0, self->CursorVisible});
  };
  SdlPlatform sys(options);
  self = &sys;
  sys.OpenDisplay(true);
  sys.GiveMeInput();
  sys.KeyBoard();
  sys.Mouse();
  sys.OpenSound();
  ASSERT_TRUE(sys.SoundEnabled);
  sys.SetSystemCursor(false);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

  EXPECT_EQ(ExitStatus(sys, "Error in function Mouse() \r\nError Number: 1\r\nBroken"), 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].windowGone);
  EXPECT_TRUE(seen[0].videoDown);
  EXPECT_TRUE(seen[0].soundOff);
  EXPECT_TRUE(seen[0].cursorShown);
  EXPECT_EQ(messages[0].Caption, "Zandivar");
  // Released devices read nothing any more; a second EndProgram shows nothing.
  sys.PollMouse();
  EXPECT_FALSE(sys.Input().Button(0));
  EXPECT_EQ(ExitStatus(sys, "again"), 1);
  EXPECT_EQ(messages.size(), 1u);
}

TEST(SdlExit, EmptyMessageEndsWithStatusZeroAndNoBox) {
  UseDummyDrivers();
  std::vector<Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.OpenDisplay(false);
  EXPECT_EQ(ExitStatus(sys, ""), 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(sys.Window(), nullptr);
}

TEST(SdlInput, KeyboardBeforeTheInputSystemEndsWithTheRoutinesHeading) {
  UseDummyDrivers();
  std::vector<Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  EXPECT_THROW(sys.KeyBoard(), ProgramExit);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Text.rfind("Error in function KeyBoard() \r\nError Number: 1\r\n", 0), 0u);
}

TEST(SdlServices, ClockTimeAndSeeds) {
  UseDummyDrivers();
  SdlPlatform a, b;
  const int64_t t0 = a.GetTickCount();
  EXPECT_GE(a.GetTickCount(), t0);
  const LocalTime now = a.Now();
  EXPECT_GE(now.Hour, 0);
  EXPECT_LE(now.Hour, 23);
  EXPECT_GE(now.Minute, 0);
  EXPECT_LE(now.Minute, 59);
  a.RandomizeFromClock();
  b.RandomizeFromClock();
  EXPECT_NE(a.Rnd(), b.Rnd());  // seeded from the clock to the nanosecond
}

}  // namespace
}  // namespace zandivar
