// The real display path on a real X server: a frame presented full-screen on
// an 800 x 600 Xvfb screen, read back with xwd, must show the back buffer
// pixel for pixel (up to the 5-6-5 rounding of the 24-bit screen).
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/decode/picture_decode.h"
#include "platform/sdl/sdl_platform.h"

namespace zandivar {
namespace {

// The shell's `command -v` exits with 0 only when it finds the tool; its output is discarded, so
// the probe leaves nothing in the test log.
bool OnPath(const char* tool) {
  const std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Reads up to `size` bytes, giving up after timeoutMs without data.
std::string ReadWithTimeout(int fd, size_t size, int timeoutMs) {
  std::string out;
  while (out.size() < size) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) break;
    char buf[64];
    const ssize_t n = read(fd, buf, std::min(sizeof buf, size - out.size()));
    // End of file (the writer has gone) and a read error both end the loop, so the caller gets
    // whatever came before, possibly an empty string.
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
    // A newline ends the message, so a short display number is returned at once instead of waiting
    // for 16 bytes or the timeout.
    if (out.back() == '\n') break;
  }
  return out;
}

// Signals a child and then waits for it, so no zombie is left. The guard matters because kill()
// takes 0 and negative pids as whole groups of processes.
void Stop(pid_t pid, int sig) {
  if (pid <= 0) return;
  kill(pid, sig);
  int status = 0;
  waitpid(pid, &status, 0);
}

// Every pixel differs from its neighbours, and all bits of each channel vary.
Pixel PatternAt(int x, int y) {
  // The cast keeps the low bits that fit a Pixel: (10, 10) gives 810 + 10210 + 1 = 11021, or
  // 0x2B0D. The child draws with this function and the test checks with it, so the two cannot
  // drift apart.
  return static_cast<Pixel>(x * 81 + y * 1021 + (x / 8) * (y / 8));
}

struct Screenshot {
  int Width = 0, Height = 0;
  std::vector<uint32_t> Rgb;  // 0x00RRGGBB
};

// Each byte goes through unsigned char first: a plain char may be signed, and 0x80 or above would
// then fill the higher bits with ones. The caller must make sure that i + 3 is inside the string.
uint32_t Be32(const std::string& s, size_t i) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(s[i])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(s[i + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(s[i + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[i + 3]));
}

// A 32-bit ZPixmap XWD dump, as xwd writes for a 24-bit TrueColor screen.
bool ParseXwd(const std::string& data, Screenshot& shot, std::string& why) {
  if (data.size() < 100) return why = "short header", false;
  // Takes the i-th 32-bit header word, stored high byte first. The highest one read is 19, at
  // bytes 76 to 79, which the length check above covers.
  auto field = [&](int i) { return Be32(data, static_cast<size_t>(i) * 4); };
  const uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5);
  const uint32_t byteOrder = field(7), bpp = field(11), bytesPerLine = field(12);
  const uint32_t red = field(14), green = field(15), blue = field(16), colours = field(19);
  if (format != 2 || bpp != 32 || red != 0xFF0000 || green != 0xFF00 || blue != 0xFF)
    return why = "unexpected pixel layout", false;
  // The colour map, 12 bytes an entry, lies between header and pixels: a header of 107 bytes with
  // 256 colours puts the first pixel at 107 + 3072 = 3179.
  const size_t start = headerSize + static_cast<size_t>(colours) * 12;
  // The loops below index the data unchecked and rely on this test.
  if (data.size() < start + static_cast<size_t>(bytesPerLine) * height)
    return why = "short image", false;
  shot.Width = static_cast<int>(width);
  shot.Height = static_cast<int>(height);
  shot.Rgb.resize(static_cast<size_t>(width) * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      // Rows are bytesPerLine apart, which may be more than width * 4.
      const size_t i = start + static_cast<size_t>(y) * bytesPerLine + x * 4;
      // Byte order 0 means low byte first: 56 34 12 00 reads as 0x123456. The mask below clears
      // the unused top byte in either order.
      const uint32_t v =
          byteOrder == 0 ? (static_cast<uint32_t>(static_cast<unsigned char>(data[i])) |
                            static_cast<uint32_t>(static_cast<unsigned char>(data[i + 1])) << 8 |
                            static_cast<uint32_t>(static_cast<unsigned char>(data[i + 2])) << 16)
                         : Be32(data, i);
      shot.Rgb[static_cast<size_t>(y) * width + x] = v & 0xFFFFFF;
    }
  return true;
}

// Runs in the forked child: shows the pattern and keeps presenting it.
[[noreturn]] void ShowPattern(const std::string& display, int readyFd) {
  // SDL reads these variables when it starts, so they are set before SdlPlatform is built. Being
  // set in the child, they leave the test process unchanged.
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  try {
    SdlPlatformOptions options;
    options.MessageSink = [](const std::string&, const std::string&) {};
    SdlPlatform sys(options);
    sys.DirectX(true, false);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) sys.BackBuffer().MutableRow(y)[x] = PatternAt(x, y);
    for (int i = 0; i < 10; ++i) {
      sys.ProcessMessages();
      sys.Present();
    }
    // Sent only after ten presented frames, because the parent takes its screenshot as soon as
    // this line arrives.
    if (write(readyFd, "ready\n", 6) != 6) _exit(3);
    for (int i = 0; i < 60 * 60; ++i) {  // until the test stops us (at most about a minute)
      sys.ProcessMessages();
      sys.Present();
    }
  } catch (const ProgramExit&) {
    _exit(2);
  }
  // _exit skips the exit handlers and the buffered output that the child inherited from the test
  // process.
  _exit(0);
}

TEST(XvfbFrame, ScreenShowsTheBackBuffer) {
  if (!OnPath("Xvfb") || !OnPath("xwd")) GTEST_SKIP() << "Xvfb or xwd not installed";

  int displayPipe[2];
  ASSERT_EQ(pipe(displayPipe), 0);
  const pid_t server = fork();
  ASSERT_GE(server, 0);
  if (server == 0) {
    close(displayPipe[0]);
    // The server inherits the pipe's write end and is told its number; with -displayfd it picks a
    // free display and writes that number there.
    const std::string fd = std::to_string(displayPipe[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    // Reached only when execlp fails; without it the child would run on as a second copy of the
    // test.
    _exit(127);
  }
  // The parent's copy of the write end must go, or a server that dies early would never show as
  // end of file.
  close(displayPipe[1]);
  std::string number = ReadWithTimeout(displayPipe[0], 16, 20000);
  close(displayPipe[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  if (number.empty()) {
    Stop(server, SIGTERM);
    FAIL() << "Xvfb did not start";
  }
  const std::string display = ":" + number;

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

  std::string dump;
  if (ready == "ready\n") {
    const std::string command = "xwd -root -silent -display " + display;
    if (FILE* p = popen(command.c_str(), "r")) {
      char buf[65536];
      size_t n = 0;
      while ((n = fread(buf, 1, sizeof buf, p)) > 0) dump.append(buf, n);
      pclose(p);
    }
  }
  // Both children are stopped before the assertions below, since a failing ASSERT returns at once
  // and would leave them running.
  Stop(game, SIGKILL);
  Stop(server, SIGTERM);
  ASSERT_EQ(ready, "ready\n") << "the game window did not come up";

  Screenshot shot;
  std::string why;
  ASSERT_TRUE(ParseXwd(dump, shot, why)) << why;
  ASSERT_EQ(shot.Width, 800);
  ASSERT_EQ(shot.Height, 600);
  int wrong = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      unsigned char r = 0, g = 0, b = 0;
      ExpandRgb565(PatternAt(x, y), r, g, b);
      const uint32_t v = shot.Rgb[static_cast<size_t>(y) * 800 + x];
      // Differences under one step pass, so the low bits may be filled in either way: a 5-bit 31
      // shown as 248 or 255 differs by 7.
      const int dr = std::abs(static_cast<int>(v >> 16) - r);
      const int dg = std::abs(static_cast<int>((v >> 8) & 0xFF) - g);
      const int db = std::abs(static_cast<int>(v & 0xFF) - b);
      // Less than one step of the 5- and 6-bit channels.
      if (dr >= 8 || dg >= 4 || db >= 8) {
        // Every wrong pixel is counted, but only the first five are printed.
        if (++wrong <= 5)
          ADD_FAILURE() << "pixel " << x << "," << y << " shows " << std::hex << v << " for "
                        << PatternAt(x, y);
      }
    }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace zandivar
