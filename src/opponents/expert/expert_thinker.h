#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "opponents/expert/deal_solver.h"
#include "opponents/expert/search_job.h"

namespace zandivar {

// The expert seats' searches, one at a time on a thread of their own. A
// search is started as soon as what it depends on is known and taken when the
// game's pace has the seat act; taking waits for the search to end, or runs it
// first when it was never started. Since a job's answer depends on the job
// alone, when a search runs never changes what it answers.
class ExpertThinker {
 public:
  // How many jobs were taken, and how many of them had been started before.
  struct Counts {
    int Taken = 0;
    int StartedAhead = 0;
  };

  ExpertThinker();
  ~ExpertThinker();
  ExpertThinker(const ExpertThinker&) = delete;
  ExpertThinker& operator=(const ExpertThinker&) = delete;

  // Queues the job behind those started before it, unless it is known already.
  void Start(const SearchJob& job);
  // The job's answer; a job still queued runs next.
  uint64_t Take(const SearchJob& job);
  // Whether a search is running or queued.
  bool Busy();
  Counts Tally();

 private:
  // A few jobs and answers are kept; a job never taken ages out.
  static constexpr size_t kKept = 4;

  void Run();
  bool Known(const SearchJob& job) const;
  const uint64_t* Answer(const SearchJob& job) const;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<SearchJob> queued_;
  std::optional<SearchJob> running_;
  std::deque<std::pair<SearchJob, uint64_t>> done_;
  Counts counts_;
  bool stopping_ = false;
  DealSolver solver_;  // used on the thread only
  std::thread thread_;
};

}  // namespace zandivar
