#pragma once

// A private Xvfb for tests that show the real window, and the screen read back
// from the X server: what a person would see, not what the game meant to draw.

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

struct SDL_Window;

namespace zandivar::sdltest {

inline bool OnPath(const char* tool) {
  const std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Reads up to `size` bytes, giving up after timeoutMs without data.
inline std::string ReadWithTimeout(int fd, size_t size, int timeoutMs) {
  std::string out;
  while (out.size() < size) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) break;
    char buf[64];
    const ssize_t n = read(fd, buf, std::min(sizeof buf, size - out.size()));
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (out.back() == '\n') break;
  }
  return out;
}

inline void StopProcess(pid_t pid, int sig) {
  if (pid <= 0) return;
  kill(pid, sig);
  int status = 0;
  waitpid(pid, &status, 0);
}

// An Xvfb of the given screen size ("800x600") and depth on a display number
// it picks itself; stopped when this goes.
class XvfbServer {
 public:
  explicit XvfbServer(const std::string& size, int depth = 24) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      const std::string screen = size + "x" + std::to_string(depth);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number = pid_ > 0 ? ReadWithTimeout(fds[0], 16, 20000) : "";
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (!number.empty()) display_ = ":" + number;
  }
  ~XvfbServer() { StopProcess(pid_, SIGTERM); }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // Empty when the server did not start.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

struct ScreenImage {
  int Width = 0, Height = 0;
  std::vector<uint32_t> Rgb;  // 0x00RRGGBB
  uint32_t At(int x, int y) const { return Rgb[static_cast<size_t>(y) * Width + x]; }
};

// The whole screen of the X display as the server holds it now; empty on failure.
ScreenImage GrabScreen(const std::string& display);
// A window of another program over (x, y, w, h) of the screen for ms, then gone.
bool CoverScreen(const std::string& display, int x, int y, int w, int h, int ms);
// The X window of an SDL window (0 when it has none).
unsigned long X11WindowOf(SDL_Window* window);

}  // namespace zandivar::sdltest
