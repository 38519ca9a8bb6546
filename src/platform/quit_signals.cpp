/*
 * Turns termination signals into a flag and a readable pipe end, both of which stay set. Install
 * the handlers before building a watch, whose thread fetches the descriptor just once.
 */
#include "platform/quit_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zandivar {
namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t g_quit = 0;
int g_quit_pipe[2] = {-1, -1};  // a byte is written once a signal came, and never read

void NoteQuit(int) {
  // The interrupted code may be about to read errno, which write can change.
  const int saved = errno;
  g_quit = 1;
  const char byte = 'q';
  // Non-blocking: a full pipe drops the byte, and those already there keep it readable.
  if (g_quit_pipe[1] >= 0) (void)!::write(g_quit_pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void InstallQuitSignals() {
  if (g_quit_pipe[0] < 0 && ::pipe2(g_quit_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
    g_quit_pipe[0] = g_quit_pipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = NoteQuit;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // the game's other calls go on; its waits poll
  for (const int signal : kQuitSignals) ::sigaction(signal, &action, nullptr);
}

bool QuitPending() {
  return g_quit != 0;
}

int QuitSignalFd() {
  return g_quit_pipe[0];
}

QuitSignalWatch::QuitSignalWatch(std::function<void()> onQuit) {
  if (::pipe2(stop_, O_CLOEXEC) != 0) return;
  thread_ = std::thread([this, onQuit = std::move(onQuit)] {
    // poll skips a negative descriptor, so without the quit pipe only a stop ends the wait.
    pollfd fds[2] = {{stop_[0], POLLIN, 0}, {QuitSignalFd(), POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0 && errno == EINTR) {
    }
    // A stop wins when both are readable.
    if (!(fds[0].revents & POLLIN) && (fds[1].revents & POLLIN)) onQuit();
  });
}

QuitSignalWatch::~QuitSignalWatch() {
  if (thread_.joinable()) {
    const char byte = 's';
    (void)!::write(stop_[1], &byte, 1);
    // Waits out a running onQuit before the pipe is closed.
    thread_.join();
  }
  for (const int fd : stop_)
    if (fd >= 0) ::close(fd);
}

}  // namespace zandivar
