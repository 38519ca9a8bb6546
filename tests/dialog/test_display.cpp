#include "test_display.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "dialog/gtk/frm_startup.h"

// GTK, Pango and fontconfig keep font and theme caches, and the accessibility
// bridge its connection, until the process ends; LeakSanitizer would report
// them at exit. The dialog's own widgets are destroyed and stay checked.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libpango-1.0.so\n"
         "leak:libpangoft2-1.0.so\n"
         "leak:libpangocairo-1.0.so\n"
         "leak:gtk_init_check\n"
         "leak:gtk_widget_get_preferred\n"
         "leak:atk_bridge_adaptor_init\n"
         "leak:libdbus-1.so\n"
         "leak:libexpat.so\n";
}

// The system libraries are built without frame pointers: only the full
// unwinder sees far enough to tell their caches from our allocations.
extern "C" const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0";
}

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
