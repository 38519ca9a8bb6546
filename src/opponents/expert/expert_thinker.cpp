/*
 * Runs search jobs on one worker thread and hands their answers to callers. A job passes from
 * queued_ through running_ to done_, all guarded by mutex_. The single condition variable changed_
 * wakes the worker for new jobs or for stopping, and wakes callers when an answer is ready.
 */
#include "opponents/expert/expert_thinker.h"

#include <algorithm>

namespace zandivar {

ExpertThinker::ExpertThinker() : thread_([this] { Run(); }) {}

ExpertThinker::~ExpertThinker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queued_.clear();
  }
  changed_.notify_all();
  // A search under way is not interrupted, so this waits until it ends.
  thread_.join();
}

void ExpertThinker::Start(const SearchJob& job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Known(job)) return;
    // A full queue gives up its oldest job to make room.
    if (queued_.size() == kKept) queued_.pop_front();
    queued_.push_back(job);
  }
  changed_.notify_all();
}

uint64_t ExpertThinker::Take(const SearchJob& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  ++counts_.Taken;
  if (Known(job)) ++counts_.StartedAhead;
  const auto place = std::find(queued_.begin(), queued_.end(), job);
  const bool queued = place != queued_.end();
  if (queued) queued_.erase(place);
  // A queued job moves to the front; one that is running or done is not queued twice.
  if (queued || !Known(job)) {
    queued_.push_front(job);
    changed_.notify_all();
  }
  const uint64_t* answer = nullptr;
  changed_.wait(lock, [&] { return (answer = Answer(job)) != nullptr; });
  // The pointer leads into done_, so the value is read while the lock is still held.
  return *answer;
}

bool ExpertThinker::Busy() {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_.has_value() || !queued_.empty();
}

ExpertThinker::Counts ExpertThinker::Tally() {
  std::lock_guard<std::mutex> lock(mutex_);
  return counts_;
}

bool ExpertThinker::Known(const SearchJob& job) const {
  return running_ == job || Answer(job) ||
         std::find(queued_.begin(), queued_.end(), job) != queued_.end();
}

const uint64_t* ExpertThinker::Answer(const SearchJob& job) const {
  for (const auto& [done, answer] : done_) {
    if (done == job) return &answer;
  }
  return nullptr;
}

void ExpertThinker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    running_ = queued_.front();
    queued_.pop_front();
    const SearchJob job = *running_;
    // Searching unlocked lets callers queue jobs meanwhile; running_ stays set, so Known still
    // finds this one.
    lock.unlock();
    const uint64_t answer = RunSearch(job, solver_);
    lock.lock();
    running_.reset();
    if (done_.size() == kKept) done_.pop_front();
    done_.emplace_back(job, answer);
    changed_.notify_all();
  }
}

}  // namespace zandivar
