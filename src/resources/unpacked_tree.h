#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/owned_fd.h"

namespace zandivar {

// A folder the game creates for itself to unpack into, holding the "res" tree
// and a marker file that lists everything written into it. Only what the
// list names is ever removed, so files the game did not write stay, and a
// folder of the game's name that it did not create is never touched.
//
// The marker is locked for as long as its owner runs: another start (two
// copies at once) leaves a locked tree alone, and takes an unlocked one for
// what a killed start left behind and clears it.
class UnpackedTree {
 public:
  // Makes a fresh folder of the game's own inside base (ending in '/'), with
  // its locked marker. Throws UnpackError when base cannot take it.
  static UnpackedTree Create(const std::string& base);
  UnpackedTree(UnpackedTree&&) = default;
  UnpackedTree& operator=(UnpackedTree&&) = default;
  ~UnpackedTree() = default;  // leaves the tree: a failed start removes it itself

  // The folder, ending in '/'; the tree is "res/..." inside it.
  const std::string& Root() const { return root_; }
  // Creates folder (relative to Root, e.g. "res/Sounds") unless this tree made it already.
  void AddFolder(const std::string& folder);
  // Writes bytes as a new file folder/name (relative to Root); the folder must
  // have been added. A file of that name is replaced, never written through.
  void AddFile(const std::string& folder, const std::string& name,
               const std::vector<uint8_t>& bytes);
  // Removes every listed file and folder, the marker and the folder itself
  // (each only if nothing else is left in it). Safe to call more than once.
  void Remove();

 private:
  UnpackedTree(std::string root, OwnedFd folder, OwnedFd marker);
  void Note(char kind, const std::string& relative);
  int FolderFd(const std::string& folder) const;

  std::string root_;
  OwnedFd folder_;
  OwnedFd marker_;
  std::vector<std::pair<std::string, OwnedFd>> folders_;
};

// Clears, inside base, the trees of the game's that no running copy owns
// (left by a start that was killed): only the files their lists name.
// Anything else in base is left as it is.
void ClearLeftOverTrees(const std::string& base);

// The name every such folder begins with.
inline constexpr const char* kUnpackedTreePrefix = ".zandivar-unpack-";

}  // namespace zandivar
