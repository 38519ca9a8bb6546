#pragma once

#include <map>
#include <string>

namespace zandivar {

// A fresh temporary folder (mkdtemp under TMPDIR or /tmp), removed with
// everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // Ends in '/'; empty when no folder could be made.
  const std::string& Path() const { return path_; }
  // A file of that name inside the folder.
  std::string File(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// Every entry under root by its relative path, with its kind, permissions and
// bytes (a link by its target): two snapshots are equal when nothing changed.
std::map<std::string, std::string> FolderSnapshot(const std::string& root);

// A folder of the player's own inside folder (named name): nested files, a
// link out of it and a read-only file, as a player might keep.
void MakePlayersFolder(const std::string& folder, const std::string& name,
                       const std::string& linkTarget);

}  // namespace zandivar
