#pragma once

#include <functional>
#include <thread>

namespace zandivar {

// SIGTERM, SIGINT and SIGHUP end the game at any moment, as a quit does, with
// its usual clean-up and status. Their handler only notes the quit; from then
// on it stays pending for the rest of the run, and every wait of the game's
// looks for it: QuitPending, or QuitSignalFd readable in a poll.
void InstallQuitSignals();
bool QuitPending();
// Readable once a quit signal has come; -1 before InstallQuitSignals.
int QuitSignalFd();

// Runs onQuit, once, on a thread of its own when a quit signal comes: for a
// wait that cannot look at the descriptor itself (SDL's wait for events).
class QuitSignalWatch {
 public:
  explicit QuitSignalWatch(std::function<void()> onQuit);
  // Stops the watch: onQuit is not run after it returns.
  ~QuitSignalWatch();
  QuitSignalWatch(const QuitSignalWatch&) = delete;
  QuitSignalWatch& operator=(const QuitSignalWatch&) = delete;

 private:
  int stop_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace zandivar
