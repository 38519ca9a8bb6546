#pragma once

#include <functional>

struct SDL_Thread;

namespace zandivar {

// Runs one job at a time on a thread of SDL's own, which frees what SDL keeps
// for the thread (its error text) when the job ends; a std::thread would
// leave that behind.
class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread();  // waits for the job
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Waits for the last job, then starts this one (run at once, here, when no
  // thread can be made).
  void Start(std::function<void()> job);
  // Returns once the job has ended.
  void Wait();

 private:
  static int Run(void* self);

  std::function<void()> job_;
  SDL_Thread* thread_ = nullptr;
};

}  // namespace zandivar
