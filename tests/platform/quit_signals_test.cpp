#include "platform/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace zandivar {
namespace {

// In a process of its own (a quit stays pending once it came): a watch
// stopped before the signal runs nothing; one running at the signal runs its
// work once, on its own thread, and the signal no longer ends the process.
[[noreturn]] void WatchAQuit(int signal) {
  InstallQuitSignals();
  std::atomic<int> early{0}, woken{0};
  {
    QuitSignalWatch stopped([&] { ++early; });
  }
  int told[2];
  if (pipe(told) != 0) _exit(2);
  {
    QuitSignalWatch watch([&] {
      ++woken;
      (void)!write(told[1], "w", 1);
    });
    if (QuitPending()) _exit(3);
    raise(signal);
    char byte = 0;
    if (read(told[0], &byte, 1) != 1) _exit(4);
  }
  _exit(QuitPending() && woken == 1 && early == 0 ? 0 : 1);
}

TEST(QuitSignals, EachIsNotedAndWakesAWatchOnce) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    EXPECT_EXIT(WatchAQuit(signal), testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace zandivar
