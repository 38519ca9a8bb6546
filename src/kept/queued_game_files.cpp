/*
 * Puts each write on a queue as a closure, which one worker thread takes off and makes on the
 * wrapped GameFiles. Calls that return an answer drain the queue first, so a load sees the writes
 * asked for before it. The mutex guards the queue and both flags; changed_ wakes the worker as
 * well as whoever waits in Flush.
 */
#include "kept/queued_game_files.h"

#include <utility>

namespace zandivar {

QueuedGameFiles::QueuedGameFiles(GameFiles& files) : files_(files), thread_([this] { Run(); }) {}

QueuedGameFiles::~QueuedGameFiles() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();  // what is queued is written first
}

void QueuedGameFiles::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  // An empty queue is not enough: a write leaves the queue before it is made, and writing_ covers
  // that time.
  changed_.wait(lock, [this] { return writes_.empty() && !writing_; });
}

void QueuedGameFiles::Queue(std::function<void()> write) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    writes_.push_back(std::move(write));
  }
  changed_.notify_all();
}

void QueuedGameFiles::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !writes_.empty() || ending_; });
    if (writes_.empty()) return;  // ending, with nothing left to write
    std::function<void()> write = std::move(writes_.front());
    writes_.pop_front();
    writing_ = true;
    // The write is made without the mutex, so the game can queue more while the disk is slow.
    lock.unlock();
    try {
      write();
    } catch (...) {
      // A write that fails leaves the game playing, as one made at once does.
    }
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

bool QueuedGameFiles::HoldMatch() {
  Flush();
  return files_.HoldMatch();
}
GameSettings QueuedGameFiles::LoadSettings() {
  Flush();
  return files_.LoadSettings();
}
void QueuedGameFiles::SaveSettings(const GameSettings& settings) {
  // Captured by value, as the caller's settings may change or be gone before the worker gets to
  // them.
  Queue([this, settings] { files_.SaveSettings(settings); });
}
Statistics QueuedGameFiles::LoadStatistics() {
  Flush();
  return files_.LoadStatistics();
}
void QueuedGameFiles::ChangeStatistics(const StatisticsChange& change) {
  Queue([this, change] { files_.ChangeStatistics(change); });
}
std::optional<SavedMatch> QueuedGameFiles::LoadSavedMatch() {
  Flush();
  return files_.LoadSavedMatch();
}
void QueuedGameFiles::SaveMatch(const SavedMatch& match) {
  Queue([this, match] { files_.SaveMatch(match); });
}
void QueuedGameFiles::DeleteSavedMatch() {
  Queue([this] { files_.DeleteSavedMatch(); });
}

}  // namespace zandivar
