#include "opponents/expert/expert_thinker.h"

namespace zandivar {

ExpertThinker::ExpertThinker() : thread_([this] { Run(); }) {}

ExpertThinker::~ExpertThinker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queued_.reset();
  }
  changed_.notify_all();
  thread_.join();
}

void ExpertThinker::Start(const SearchJob& job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (queued_ == job || running_ == job || done_ == job) return;
    queued_ = job;
  }
  changed_.notify_all();
}

uint64_t ExpertThinker::Take(const SearchJob& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!(queued_ == job || running_ == job || done_ == job)) {
    queued_ = job;
    changed_.notify_all();
  }
  changed_.wait(lock, [&] { return done_ == job; });
  return answer_;
}

void ExpertThinker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || queued_.has_value(); });
    if (stopping_) return;
    running_ = std::move(queued_);
    queued_.reset();
    const SearchJob job = *running_;
    lock.unlock();
    const uint64_t answer = RunSearch(job, solver_);
    lock.lock();
    running_.reset();
    done_ = job;
    answer_ = answer;
    changed_.notify_all();
  }
}

}  // namespace zandivar
