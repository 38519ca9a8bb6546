#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/pak_archive.h"
#include "app/pak_archive_format.h"
#include "app/start_failure.h"
#include "app/unpacked_tree.h"
#include "platform/surface.h"
#include "state/game.h"

namespace zandivar {

// Unpacks the archive g.AppPath + archive into the tree "res/" (fntFonts,
// Sounds, Bitmaps, Numbers, Royal, Roya2) inside a fresh folder of the game's
// own (see UnpackedTree), made in g.AppPath when that folder is writable, else
// in the user's cache folder ($XDG_CACHE_HOME or ~/.cache, in "zandivar/").
// g.ResourcePath is set to that folder, and the loading and the clean-up
// follow it. Trees left there by killed starts are cleared first; nothing
// else in the folder is read, written or removed.
// Throws UnpackError for a missing or damaged archive, an unexpected
// placeholder member, or a tree that cannot be written (after removing what
// was written).
void UnpackResources(Game& g, const std::string& archive = kPakFileName);

// Deletes what this start unpacked (only what it wrote), and the private
// cache folder once it is empty. Does nothing when nothing was unpacked.
void RemoveUnpackedResources(Game& g);

// The folder the tree goes under for this g.AppPath (ending in '/'): g.AppPath
// when it is writable, else the private cache folder. Throws UnpackError when
// neither can be used.
std::string ChooseResourceFolder(const Game& g);
// The same decision with the writability given: appPath, or the private cache
// folder (created if needed; refused when it is a link or not the user's own).
std::string ResourceFolderFor(const std::string& appPath, bool appPathWritable);
// UnpackResources with the tree made inside base (ending in '/'), from the
// archives named (files in g.AppPath, unpacked in this order). Every archive is
// read before anything is written.
void UnpackResourcesInto(Game& g, const std::string& base,
                         const std::vector<std::string>& archives = {kPakFileName});

// The same unpacking in three steps, so that the members can be written on a
// thread of their own while the game goes on starting. BeginUnpack reads
// every archive's directory and makes the tree (g.ResourcePath follows); it
// throws UnpackError as UnpackResources does, having removed what it made.
// WriteMembers writes the members and touches nothing but m and the tree;
// when it throws UnpackError, AbandonUnpack removes what was written.
// EndUnpack hands the table picture it decoded to g's platform for the load.
struct PendingMembers {
  std::vector<PakArchive> Paks;
  UnpackedTree* Tree = nullptr;
  std::string Deck;  // the chosen deck's folder: the other deck's cards are skipped
  std::string TablePath;
  std::unique_ptr<Surface> TablePicture;
};
PendingMembers BeginUnpack(Game& g, const std::string& base,
                           const std::vector<std::string>& archives);
void WriteMembers(PendingMembers& m);
void EndUnpack(Game& g, PendingMembers& m);
void AbandonUnpack(Game& g);

}  // namespace zandivar
