#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "opponents/expert/deal_solver.h"
#include "opponents/expert/search_job.h"

namespace zandivar {

// The expert seats' searches, one at a time on a thread of their own. A
// seat's search is started when its turn begins and taken when the game's pace
// has it act; taking waits for the search to end, or runs it first when it was
// never started. Since a job's answer depends on the job alone, when a search
// runs never changes what it answers.
class ExpertThinker {
 public:
  ExpertThinker();
  ~ExpertThinker();
  ExpertThinker(const ExpertThinker&) = delete;
  ExpertThinker& operator=(const ExpertThinker&) = delete;

  // Starts the job once the running one is done, in place of any job started
  // but not yet running.
  void Start(const SearchJob& job);
  // The job's answer.
  uint64_t Take(const SearchJob& job);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<SearchJob> queued_;
  std::optional<SearchJob> running_;
  std::optional<SearchJob> done_;
  uint64_t answer_ = 0;
  bool stopping_ = false;
  DealSolver solver_;  // used on the thread only
  std::thread thread_;
};

}  // namespace zandivar
