// The real display path on a real X server: a frame presented full-screen on
// an 800 x 600 Xvfb screen, read back from the server, must show the back
// buffer pixel for pixel (up to the 5-6-5 rounding of a 24-bit screen; a
// 16-bit screen shows its very pixels).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/decode/picture_decode.h"
#include "platform/sdl/sdl_platform.h"
#include "xvfb_server.h"

namespace zandivar {
namespace {

using sdltest::GrabScreen;
using sdltest::OnPath;
using sdltest::ReadWithTimeout;
using sdltest::ScreenImage;
using sdltest::StopProcess;
using sdltest::XvfbServer;

// Every pixel differs from its neighbours, and all bits of each channel vary.
Pixel PatternAt(int x, int y) {
  // The cast keeps the low bits that fit a Pixel: (10, 10) gives 810 + 10210 + 1 = 11021, or
  // 0x2B0D. The child draws with this function and the test checks with it, so the two cannot
  // drift apart.
  return static_cast<Pixel>(x * 81 + y * 1021 + (x / 8) * (y / 8));
}

// Runs in the forked child: shows the pattern and keeps presenting it.
[[noreturn]] void ShowPattern(const std::string& display, int readyFd) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  try {
    SdlPlatformOptions options;
    options.MessageSink = [](const std::string&, const std::string&) {};
    SdlPlatform sys(options);
    sys.OpenDisplay(true);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) sys.BackBuffer().MutableRow(y)[x] = PatternAt(x, y);
    for (int i = 0; i < 10; ++i) {
      sys.ProcessMessages();
      sys.Present();
    }
    if (write(readyFd, "ready\n", 6) != 6) _exit(3);
    for (int i = 0; i < 60 * 60; ++i) {  // until the test stops us (at most about a minute)
      sys.ProcessMessages();
      sys.Present();
    }
  } catch (const ProgramExit&) {
    _exit(2);
  }
  _exit(0);
}

class XvfbFrame : public ::testing::TestWithParam<int> {};

TEST_P(XvfbFrame, ScreenShowsTheBackBuffer) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb not installed";
  const int depth = GetParam();
  XvfbServer server("800x600", depth);
  ASSERT_NE(server.Display(), "") << "Xvfb did not start";
  const std::string display = server.Display();

  int readyPipe[2];
  ASSERT_EQ(pipe(readyPipe), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    close(readyPipe[0]);
    ShowPattern(display, readyPipe[1]);
  }
  close(readyPipe[1]);
  const std::string ready = ReadWithTimeout(readyPipe[0], 6, 30000);
  close(readyPipe[0]);

  const ScreenImage shot = ready == "ready\n" ? GrabScreen(display) : ScreenImage{};
  StopProcess(game, SIGKILL);
  ASSERT_EQ(ready, "ready\n") << "the game window did not come up";

  ASSERT_EQ(shot.Width, 800);
  ASSERT_EQ(shot.Height, 600);
  int wrong = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const uint32_t v = shot.At(x, y);
      if (depth == 16) {
        if (v != PatternAt(x, y) && ++wrong <= 5)
          ADD_FAILURE() << "pixel " << x << "," << y << " shows " << std::hex << v << " for "
                        << PatternAt(x, y);
        continue;
      }
      unsigned char r = 0, g = 0, b = 0;
      ExpandRgb565(PatternAt(x, y), r, g, b);
      const int dr = std::abs(static_cast<int>(v >> 16) - r);
      const int dg = std::abs(static_cast<int>((v >> 8) & 0xFF) - g);
      const int db = std::abs(static_cast<int>(v & 0xFF) - b);
      // Less than one step of the 5- and 6-bit channels.
      if (dr >= 8 || dg >= 4 || db >= 8) {
        if (++wrong <= 5)
          ADD_FAILURE() << "pixel " << x << "," << y << " shows " << std::hex << v << " for "
                        << PatternAt(x, y);
      }
    }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, XvfbFrame, ::testing::Values(24, 16),
                         [](const ::testing::TestParamInfo<int>& depth) {
                           return "Depth" + std::to_string(depth.param);
                         });

}  // namespace
}  // namespace zandivar
