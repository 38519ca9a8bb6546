#pragma once

#include <exception>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "platform/decode/worker_thread.h"
#include "resources/unpack_resources.h"
#include "state/game.h"

namespace zandivar {

// Unpacks the base archive whole for g's deck (g.ResourcePath follows), and
// hands the table picture it decoded to g's platform.
void UnpackResources(Game& g, ResourceUnpacker& unpacker);
// Deletes what was unpacked for g (only what was written).
void RemoveUnpackedResources(Game& g, ResourceUnpacker& unpacker);

// The render scale the table should be drawn at: 1 unless g.SharpTable, else
// the one it fits the output the display opens on at.
PixelScale ChooseRenderScale(Game& g);
// The same for an output of this size in physical pixels.
PixelScale RenderScaleFitting(Game& g, std::pair<int32_t, int32_t> output);

// Unpacks the archive of the whole scale at or above g.RenderScale, its
// members written on a thread of their own while the game opens its window;
// g.PictureScale tells which. Begin reads the archive and makes the tree, so a
// missing archive or an unwritable folder is known at once; Start writes the
// members; Finish waits for them. A missing or damaged archive of a scale
// above 1 is no error: the next lower one is tried (by Finish when its members
// turn out damaged), g.PictureScale follows, and one line on log says so.
// Scale 1 fails as UnpackResources does.
class ScaledUnpacking {
 public:
  ScaledUnpacking(Game& g, ResourceUnpacker& unpacker, std::ostream& log)
      : g_(g), unpacker_(unpacker), log_(log) {}
  ScaledUnpacking(const ScaledUnpacking&) = delete;
  ScaledUnpacking& operator=(const ScaledUnpacking&) = delete;
  // Where a scale passed over is told.
  std::ostream& Log() const { return log_; }
  ResourceUnpacker& Unpacker() const { return unpacker_; }

  // Throws UnpackError for scale 1, having removed the tree.
  void Begin() { BeginAt(g_.RenderScale.WholeAbove()); }
  // Writes the members; then, on the same thread, runs afterwards unless the
  // writing failed (a failure of afterwards is the unpacking's).
  void Start(std::function<void()> afterwards = {});
  // Start, then checks that every file the loading asks for is there: a member
  // missing from a damaged archive (renamed, say) is named now, with the
  // advice to reinstall, rather than as a picture that cannot be opened.
  void StartChecked(std::function<void()> afterwards = {});
  // StartChecked, then on the same thread the files LoadImages loads are
  // found on disk and decoded ahead.
  void StartDecodingPictures();
  // Throws UnpackError for scale 1, having removed the tree.
  void Finish();
  // Waits for a writing that is no longer wanted (the start failed elsewhere);
  // the caller removes the tree.
  void Abandon();

 private:
  // From the archive of scale k down.
  void BeginAt(int k);
  void PassOver(const UnpackError& e, int k);
  // Throws UnpackError naming the first of the files that is not in the tree.
  void CheckEveryFileIsThere(const std::vector<std::string>& needed) const;

  Game& g_;
  ResourceUnpacker& unpacker_;
  std::ostream& log_;
  PendingMembers members_;
  std::exception_ptr failure_;
  WorkerThread worker_;  // last: it ends before what it writes goes
};

}  // namespace zandivar
