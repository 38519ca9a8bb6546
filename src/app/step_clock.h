#pragma once

#include <cstdint>

namespace zandivar {

// Game steps a second of the platform's clock, whatever the display's refresh rate.
inline constexpr int kStepsPerSecond = 60;

// When the game's next step is due, in platform ticks (ms), on a fixed rhythm:
// step n of a rhythm is due n / 60 s after its start (16 or 17 ms apart).
class StepClock {
 public:
  int64_t NextDue() const { return start_ + steps_ * 1000 / kStepsPerSecond; }
  // A step was taken at now. A late step keeps the rhythm, so the next steps
  // catch up; one more than four steps behind starts a new rhythm from now
  // instead of racing through the backlog.
  void Stepped(int64_t now);
  // A new rhythm whose first step is due at now (after the game stood still).
  void Restart(int64_t now) {
    start_ = now;
    steps_ = 0;
  }

 private:
  int64_t start_ = 0;
  int64_t steps_ = 0;
};

}  // namespace zandivar
