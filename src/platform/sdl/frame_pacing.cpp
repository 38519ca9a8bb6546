/*
 * Judges from measured averages whether presents wait for the display, and supplies the refresh
 * rate used when none is reported.
 */
#include "platform/sdl/frame_pacing.h"

#include <numeric>

namespace zandivar {

double RefreshRateOrDefault(int reportedHz) {
  return reportedHz > 0 ? reportedHz : 60.0;
}

namespace {

// Needs at least one value: an empty span gives 0/0, a NaN that would make DecidePacing's
// comparisons false.
double Mean(std::span<const double> values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

PacingMode DecidePacing(std::span<const double> presentIntervalsMs, double refreshHz,
                        std::span<const double> presentDurationsMs) {
  if (presentIntervalsMs.empty() || refreshHz <= 0) return PacingMode::OwnTimer;
  const double period = 1000.0 / refreshHz;
  if (!presentDurationsMs.empty() && Mean(presentDurationsMs) < 0.25 * period)
    return PacingMode::OwnTimer;
  return Mean(presentIntervalsMs) < 0.75 * period ? PacingMode::OwnTimer : PacingMode::DisplayVsync;
}

}  // namespace zandivar
