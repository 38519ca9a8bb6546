#pragma once

#include "app/render_scale_follower.h"
#include "app/step_clock.h"
#include "state/game.h"
#include "table/frame_composer.h"

namespace zandivar {

// The main loop: the frame update 60 times a second of the platform's clock,
// each frame composed only where it changed and presented only when it did.
// While the game stands still (no card moves, nothing shown changes, no input)
// it sleeps until an input or window event, or until the game must act again:
// the end of a running timed pause, the clock's next minute, the end of a word
// on the status line. Paused with P, it sleeps on events and that word alone.
class MainLoop {
 public:
  // Installs its composer in g for the loop's lifetime.
  explicit MainLoop(Game& g);
  ~MainLoop();
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  // One pass: wait for the step (or sleep), the frame update, one yield to
  // the window system; a close request from the window ends the game.
  void Pass();
  // The last pass changed nothing: the next one sleeps first.
  bool StandingStill() const { return still_; }
  // From the next pass on, the table's render scale follows the output.
  void FollowOutput(RenderScaleFollower& follower) { follower_ = &follower; }

 private:
  int64_t WakeTick() const;

  Game& g_;
  FrameComposer composer_;
  StepClock clock_;
  RenderScaleFollower* follower_ = nullptr;
  InputRecord last_input_;  // the input of the pass before
  bool started_ = false;
  bool still_ = false;
};

}  // namespace zandivar
