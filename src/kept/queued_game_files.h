#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "kept/game_files.h"

namespace zandivar {

// The game's files written on a thread of their own, in the order asked: a
// durable write waits for the disk, and the game must not wait with it (at
// Start, and at every deal). A load, Flush and the destructor wait until
// every write asked for has been made.
class QueuedGameFiles final : public GameFiles {
 public:
  explicit QueuedGameFiles(GameFiles& files);
  ~QueuedGameFiles() override;
  QueuedGameFiles(const QueuedGameFiles&) = delete;
  QueuedGameFiles& operator=(const QueuedGameFiles&) = delete;

  // Returns once every write asked for has been made.
  void Flush();

  bool HoldMatch() override;
  GameSettings LoadSettings() override;
  void SaveSettings(const GameSettings& settings) override;
  Statistics LoadStatistics() override;
  void ChangeStatistics(const StatisticsChange& change) override;
  std::optional<SavedMatch> LoadSavedMatch() override;
  void SaveMatch(const SavedMatch& match) override;
  void DeleteSavedMatch() override;

 private:
  void Queue(std::function<void()> write);
  void Run();

  GameFiles& files_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> writes_;
  bool writing_ = false;  // a write taken off the queue is being made
  bool ending_ = false;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace zandivar
