/*
 * Runs a stored job on an SDL thread; Start joins the previous thread before replacing job_, which
 * Run uses without a lock.
 */
#include "platform/decode/worker_thread.h"

#include <SDL.h>

#include <utility>

namespace zandivar {

WorkerThread::~WorkerThread() {
  Wait();
}

void WorkerThread::Start(std::function<void()> job) {
  Wait();
  job_ = std::move(job);
  thread_ = SDL_CreateThread(&WorkerThread::Run, "zandivar-worker", this);
  if (!thread_) Run(this);
}

void WorkerThread::Wait() {
  if (thread_) SDL_WaitThread(thread_, nullptr);
  thread_ = nullptr;
}

int WorkerThread::Run(void* self) {
  auto* worker = static_cast<WorkerThread*>(self);
  worker->job_();
  // Lets go of whatever the job captured.
  worker->job_ = nullptr;
  return 0;
}

}  // namespace zandivar
