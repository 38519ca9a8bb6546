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

  Take(before_);
  const int64_t changed = composer_.FramesChanged();
  UpdateFrame(g_);
  clock_.Stepped(sys.GetTickCount());
  still_ = composer_.FramesChanged() == changed && Same(before_);

  sys.ProcessMessages();
  if (sys.CloseRequested()) QuitGame(g_);
}

void MainLoop::Take(Logic& l) const {
  l.Cards = g_;
  l.Flow = g_;
  l.Layout = g_;
  l.Aids = g_;
}

bool MainLoop::Same(const Logic& l) const {
  return l.Cards == static_cast<const CardStore&>(g_) &&
         l.Flow == static_cast<const FlowStore&>(g_) &&
         l.Layout == static_cast<const LayoutStore&>(g_) &&
         l.Aids == static_cast<const AidStore&>(g_);
}

int64_t MainLoop::WakeTick() const {
  Platform& sys = *g_.Sys;
  // A word on the status line goes when its time is up.
  const int64_t notice = g_.Notice.empty() ? kNoDeadline : g_.NoticeUntil;
  // Frozen by P: nothing else runs out and nothing is drawn until a key or click.
  if (sys.GamePaused) return notice;
  int64_t wake = std::min(notice, sys.NextMinuteTick());  // the clock on the table
  // A timed pause ends in the first step after its last millisecond.
  if (g_.GameState == kStatePaused) wake = std::min(wake, g_.DelayStart + g_.DelayLength + 1);
  if (follower_) wake = std::min(wake, follower_->WakeTick());
  return wake;
}

}  // namespace zandivar
