#include "app/main_loop.h"

#include <algorithm>

#include "flow/update_frame.h"
#include "platform/platform.h"
#include "state/state_names.h"
#include "table/quit_game.h"

namespace zandivar {

MainLoop::MainLoop(Game& g) : g_(g) {
  g_.Composer = &composer_;
}

MainLoop::~MainLoop() {
  g_.Composer = nullptr;
}

void MainLoop::Pass() {
  Platform& sys = *g_.Sys;
  if (!started_) {
    clock_.Restart(sys.GetTickCount());
    started_ = true;
  } else if (still_) {
    sys.WaitForEvents(WakeTick());
    clock_.Restart(sys.GetTickCount());
  } else {
    // Window events are still handled while the step is not yet due; input
    // waits for the step.
    const int64_t due = clock_.NextDue();
    while (sys.GetTickCount() < due && !sys.CloseRequested()) sys.WaitForEvents(due);
  }
  if (sys.CloseRequested()) QuitGame(g_);
  if (follower_ && follower_->Follow(sys.GetTickCount())) {
    // Every picture changed: the frame is composed whole, and the step clock
    // does not race to make up for the loading.
    composer_.Invalidate();
    clock_.Restart(sys.GetTickCount());
  }

  const int64_t changed = composer_.FramesChanged();
  UpdateFrame(g_);
  clock_.Stepped(sys.GetTickCount());
  // Nothing new on the screen, no new input, and nothing to do until input
  // or the clock: the next pass would change nothing.
  bool quiet = g_.Input == last_input_;
  for (const uint8_t presses : g_.Input.Presses) quiet = quiet && presses == 0;
  last_input_ = g_.Input;
  still_ = composer_.FramesChanged() == changed && quiet && GameWaits(g_);

  sys.ProcessMessages();
  if (sys.CloseRequested()) QuitGame(g_);
}

int64_t MainLoop::WakeTick() const {
  Platform& sys = *g_.Sys;
  // A word on the status line goes when its time is up.
  const int64_t notice = g_.Notice.empty() ? kNoDeadline : g_.NoticeUntil;
  // Frozen by P: nothing else runs out and nothing is drawn until a key or click.
  if (g_.GamePaused) return notice;
  int64_t wake = std::min(notice, sys.NextMinuteTick());  // the clock on the table
  // A timed pause ends in the first step after its last millisecond.
  if (g_.GameState == kStatePaused) wake = std::min(wake, g_.DelayStart + g_.DelayLength + 1);
  if (follower_) wake = std::min(wake, follower_->WakeTick());
  return wake;
}

}  // namespace zandivar
