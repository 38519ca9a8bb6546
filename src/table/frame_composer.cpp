#include "table/frame_composer.h"

#include <algorithm>

namespace zandivar {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

bool IsEmpty(const Rect& r) {
  return r.Right <= r.Left || r.Bottom <= r.Top;
}

bool Overlap(const Rect& a, const Rect& b) {
  return !IsEmpty(Intersect(a, b));
}

Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

// Where a blit may paint: its source rectangle placed at (X, Y), within the
// clip it was asked under. Clipping to the source's bounds can only shrink it.
Rect Footprint(const BlitOp& op) {
  return Intersect({op.X, op.Y, op.X + op.Area.Width(), op.Y + op.Area.Height()}, op.Clip);
}

// The first index from `from` on where list holds op, or list.size().
size_t Find(const std::vector<BlitOp>& list, size_t from, const BlitOp& op) {
  return static_cast<size_t>(
      std::find(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(), op) - list.begin());
}

}  // namespace

void FrameComposer::Begin(Surface& target) {
  current_.clear();
  target.Recording = &current_;
}

bool FrameComposer::Finish(Surface& target) {
  target.Recording = nullptr;
  changed_.clear();
  if (target.Writes() != target_writes_) valid_ = false;  // drawn on behind our back
  const Rect clip =
      Intersect(target.ClipRect, {0, 0, target.LogicalWidth(), target.LogicalHeight()});
  if (!valid_) {
    if (!IsEmpty(clip)) changed_.push_back(clip);
  } else {
    // Walk both lists along a common subsequence: a blit of one list that the
    // other does not match in order marks its footprint, in both frames.
    size_t i = 0, j = 0;
    while (i < last_.size() && j < current_.size()) {
      if (last_[i] == current_[j]) {
        ++i, ++j;
        continue;
      }
      const size_t k =
          Find(last_, i + 1, current_[j]);  // current_[j] comes later in the last frame
      const size_t l = Find(current_, j + 1, last_[i]);  // last_[i] comes later in this frame
      if (k < last_.size() && (l == current_.size() || k - i <= l - j)) {
        for (; i < k; ++i) MarkChanged(last_[i], clip);
      } else if (l < current_.size()) {
        for (; j < l; ++j) MarkChanged(current_[j], clip);
      } else {
        MarkChanged(last_[i++], clip);
        MarkChanged(current_[j++], clip);
      }
    }
    for (; i < last_.size(); ++i) MarkChanged(last_[i], clip);
    for (; j < current_.size(); ++j) MarkChanged(current_[j], clip);
  }
  for (const Rect& r : changed_) Compose(target, r);
  last_.swap(current_);
  valid_ = true;
  target_writes_ = target.Writes();
  if (changed_.empty()) return false;
  ++frames_changed_;
  return true;
}

Rect FrameComposer::ChangedBounds() const {
  if (changed_.empty()) return {};
  Rect bounds = changed_.front();
  for (const Rect& r : changed_) bounds = Union(bounds, r);
  return bounds;
}

void FrameComposer::MarkChanged(const BlitOp& op, const Rect& clip) {
  Rect r = Intersect(Footprint(op), clip);
  if (IsEmpty(r)) return;
  // Overlapping rectangles become one, so no pixel is composed twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t n = 0; n < changed_.size(); ++n) {
      if (!Overlap(changed_[n], r)) continue;
      r = Union(changed_[n], r);
      changed_[n] = changed_.back();
      changed_.pop_back();
      merged = true;
      break;
    }
  }
  changed_.push_back(r);
}

void FrameComposer::Compose(Surface& target, const Rect& clip) const {
  const Rect saved = target.ClipRect;
  for (const BlitOp& op : current_) {
    target.ClipRect = Intersect(clip, op.Clip);
    ClippedBlit(*op.Source, target, op.Area, op.X, op.Y, op.KeyFlag);
  }
  target.ClipRect = saved;
}

}  // namespace zandivar
