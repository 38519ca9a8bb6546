#pragma once

#include <cstdint>
#include <span>

namespace zandivar {

// Who holds the frame rate: the display's own vertical sync (presents block)
// or our timer (presents return at once). Never both.
enum class PacingMode { DisplayVsync, OwnTimer };

// Frames shown before timing starts, and frames timed, when the display opens.
inline constexpr int kPacingWarmUpFrames = 5;
inline constexpr int kPacingProbeFrames = 30;

// The refresh rate to pace to: the display's, or 60 Hz where it reports none.
double RefreshRateOrDefault(int reportedHz);

// Decides from the measured intervals between consecutive presents (ms):
// presents that return well inside one refresh period (on average under
// three quarters of it) do not wait for the display, so our timer must pace.
// No measurements at all also means the timer. Where the time spent inside
// each present is known, presents that on average return within a quarter of
// a period did not wait either, however long the frames between them took (a
// busy machine): that also means the timer.
PacingMode DecidePacing(std::span<const double> presentIntervalsMs, double refreshHz,
                        std::span<const double> presentDurationsMs = {});

}  // namespace zandivar
