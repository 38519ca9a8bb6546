#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "resources/unpack_resources.h"
#include "state/game.h"

namespace zandivar {

// How long the output must keep wanting another render scale before the table
// follows: a window dragged to its size passes through many.
inline constexpr int64_t kRescaleSettleMs = 300;

// Keeps the table's render scale the one that fits the open output, when
// "Sharp table" is on: after the window moves to a monitor of another size,
// is resized, or switches to or from full screen, and the scale it wants has
// stood for kRescaleSettleMs, the archive for that scale is unpacked, the
// pictures are loaded from it (resampled to the scale) and the tree is
// removed again. An archive that is missing or damaged gives way to the next
// lower one, as at the start; when no archive can be unpacked, the table
// stays as it is and one line on log says why. Nothing is followed while the
// game is paused with P, which draws nothing to draw again with.
class RenderScaleFollower {
 public:
  RenderScaleFollower(Game& g, ResourceUnpacker& unpacker, std::ostream& log)
      : g_(g), unpacker_(unpacker), log_(log) {}

  // True when the table was rescaled at now: its pictures and the back buffer
  // changed, so the next frame must be composed whole.
  bool Follow(int64_t now);
  // When Follow must run again to act in time (kNoDeadline: not before an event).
  int64_t WakeTick() const;

 private:
  bool Rescale(PixelScale k);

  Game& g_;
  ResourceUnpacker& unpacker_;
  std::ostream& log_;
  std::optional<PixelScale> wanted_;  // the scale the output last wanted
  int64_t since_ = 0;                 // since when it has wanted it
  std::optional<PixelScale> tried_;   // the wanted scale last acted on, whatever came of it
};

}  // namespace zandivar
