/*
 * Counts a step, restarting the rhythm when the next one is over 66 ms late.
 */
#include "app/step_clock.h"

namespace zandivar {

void StepClock::Stepped(int64_t now) {
  ++steps_;
  if (now - NextDue() > 4 * 1000 / kStepsPerSecond) {
    start_ = now;
    steps_ = 1;
  }
}

}  // namespace zandivar
