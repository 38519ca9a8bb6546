#pragma once

#include <cstdint>
#include <vector>

#include "platform/rect.h"
#include "platform/surface.h"

namespace zandivar {

// Composes a frame only where it differs from the last one. The frame's blits
// are recorded first (nothing is drawn); the blits that the last frame and this
// one do not share, in the same order, mark rectangles as changed; each
// changed rectangle is then drawn from all of this frame's blits, clipped to
// it. Every pixel outside them comes from the same blits in the same order as
// before, so the result is what drawing the whole frame gives. Rectangles are
// in the target's own units and applied through its clip, so the composition
// does not depend on how the target maps them to pixels. Anything drawn on the
// target between two frames other than by the composer (a picture presented
// over the table) makes the next frame whole, so no such pixel stays behind.
class FrameComposer {
 public:
  // Starts a frame: blits to target are recorded from now on, not drawn.
  void Begin(Surface& target);
  // Ends the recording and draws the changed rectangles into target. True when
  // anything changed (the first frame, a frame after Invalidate and one after
  // the target was drawn on elsewhere are drawn whole).
  bool Finish(Surface& target);
  // The target's pictures were lost or changed behind the composer's back.
  void Invalidate() { valid_ = false; }

  // This frame's changed rectangles (none when nothing changed).
  const std::vector<Rect>& Changed() const { return changed_; }
  // The smallest rectangle holding them all (empty when nothing changed).
  Rect ChangedBounds() const;
  int64_t FramesChanged() const { return frames_changed_; }

 private:
  void MarkChanged(const BlitOp& op, const Rect& clip);
  void Compose(Surface& target, const Rect& clip) const;

  std::vector<BlitOp> last_;
  std::vector<BlitOp> current_;
  std::vector<Rect> changed_;
  bool valid_ = false;
  // The target's write count as the last frame left it.
  uint64_t target_writes_ = 0;
  int64_t frames_changed_ = 0;
};

}  // namespace zandivar
