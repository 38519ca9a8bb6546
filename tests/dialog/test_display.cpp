#include "test_display.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/gtk/frm_startup.h"

namespace zandivar::testing {
namespace {

pid_t xvfb_pid = -1;

// Starts Xvfb with -displayfd, which picks a free display and reports its number.
bool StartPrivateXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  xvfb_pid = pid;
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (poll(&p, 1, 10000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) return false;
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

class DisplayEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    if (xvfb_pid > 0) {
      kill(xvfb_pid, SIGTERM);
      waitpid(xvfb_pid, nullptr, 0);
      xvfb_pid = -1;
    }
  }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

}  // namespace

bool DialogDisplayReady() {
  static const bool ready = [] {
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !StartPrivateXvfb()) return false;
    return InitDialogToolkit();
  }();
  return ready;
}

}  // namespace zandivar::testing
