#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "resources/pak_archive.h"
#include "resources/pak_archive_format.h"
#include "resources/unpack_error.h"
#include "resources/unpacked_tree.h"

namespace zandivar {

// The members of the archives as the unpacking writes them: the tree, the
// chosen deck (the other deck's cards are skipped), and the table picture it
// decoded on the way, for the loader to take instead of decoding it again.
struct PendingMembers {
  std::vector<PakArchive> Paks;
  UnpackedTree* Tree = nullptr;
  std::string Deck;
  std::string TablePath;
  std::unique_ptr<Surface> TablePicture;
};

// Unpacks the game's archives into trees "res/" (fntFonts, Sounds, Bitmaps,
// Numbers, Royal, Roya2) inside fresh folders of the game's own (see
// UnpackedTree), and removes them again. It keeps the trees it made, and
// removes only what it wrote. Trees left by killed starts are cleared first;
// nothing else in the folder is read, written or removed.
class ResourceUnpacker {
 public:
  // programFolder holds the archives.
  explicit ResourceUnpacker(std::string programFolder);
  ResourceUnpacker(const ResourceUnpacker&) = delete;
  ResourceUnpacker& operator=(const ResourceUnpacker&) = delete;

  // The folder the trees go under (ending in '/'): the program's folder when
  // it is writable, else the private cache folder ($XDG_CACHE_HOME or
  // ~/.cache, in "zandivar/"). Throws UnpackError when neither can be used.
  std::string ChooseFolder() const;

  // Unpacks the archive into a new tree and returns its members, written
  // (m.Tree->Root() is the folder holding res/); of the decks' cards only
  // those of the folder `deck` are written. Throws UnpackError for a missing
  // or damaged archive, an unexpected placeholder member, or a tree that
  // cannot be written (after removing what was written).
  PendingMembers Unpack(const std::string& deck, const std::string& archive = kPakFileName);
  // The same into a tree made inside base (ending in '/'), from the archives
  // named, unpacked in this order; every archive is read before anything is
  // written.
  PendingMembers UnpackInto(const std::string& base, const std::string& deck,
                            const std::vector<std::string>& archives = {kPakFileName});

  // The same unpacking in three steps, so that the members can be written on
  // a thread of their own while the game goes on starting. Begin reads every
  // archive's directory and makes the tree (throwing as Unpack does, having
  // removed what it made); Write writes the members and touches nothing but
  // m and its tree; when it throws UnpackError, Remove(m.Tree->Root()) takes
  // away what was written.
  PendingMembers Begin(const std::string& base, const std::string& deck,
                       const std::vector<std::string>& archives);
  static void Write(PendingMembers& m);

  // Deletes what was unpacked into the tree at root (only what was written),
  // and the private cache folder once it is empty. Does nothing for a root it
  // did not make.
  void Remove(const std::string& root);

 private:
  struct OwnedTree {
    std::string Base;
    UnpackedTree Tree;
  };
  std::string program_;
  std::list<OwnedTree> trees_;  // a list: pending members point into it
};

// The folder the trees go under with the program folder's writability given:
// appPath, or the private cache folder (created if needed; refused when it is
// a link or not the user's own).
std::string ResourceFolderFor(const std::string& appPath, bool appPathWritable);

}  // namespace zandivar
