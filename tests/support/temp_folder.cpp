/*
 * Gives tests a temporary folder that cleans up after itself, and the means to prove that files
 * were left alone. A test can fill a folder with MakePlayersFolder, take a FolderSnapshot before
 * and after the code it tries, and compare the two maps.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zandivar {

TempFolder::TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // A relative TMPDIR is ignored in favour of /tmp.
  std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/zandivar-test-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real name; on failure path_ stays
  // empty.
  if (::mkdtemp(pattern.data())) path_ = pattern + "/";
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  // With an error code these calls do not throw filesystem errors out of the destructor.
  std::error_code ec;
  // A test may leave a folder read-only: give the owner its rights back first.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (!it->is_symlink())
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::map<std::string, std::string> FolderSnapshot(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> out;
  std::error_code ec;
  const std::string prefix = root.back() == '/' ? root : root + "/";
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const std::string rel = it->path().string().substr(prefix.size());
    // symlink_status describes a link itself, not its target.
    const auto perms = std::to_string(static_cast<int>(it->symlink_status().permissions()));
    if (it->is_symlink()) {
      out[rel] = "link " + fs::read_symlink(it->path()).string();
    } else if (it->is_directory()) {
      out[rel] = "folder " + perms;
    } else {
      std::ifstream in(it->path(), std::ios::binary);
      // A file with mode 0644 holding "mine" becomes "420 mine", the mode being written in
      // decimal.
      out[rel] = perms + " " + std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return out;
}

void MakePlayersFolder(const std::string& folder, const std::string& name,
                       const std::string& linkTarget) {
  namespace fs = std::filesystem;
  const std::string at = folder + name + "/";
  fs::create_directories(at + "other/deeper");
  fs::create_directories(at + "Sounds");
  std::ofstream(at + "mine.txt") << "mine";
  std::ofstream(at + "other/keep.txt") << "keep";
  std::ofstream(at + "other/deeper/more.txt") << "more";
  std::ofstream(at + "Sounds/CARD_FLIP.WAV") << "the player's own";
  fs::create_symlink(linkTarget, at + "link");
  std::ofstream(at + "locked.txt") << "read-only";
  // Comes last, since the file must be written before it turns read-only.
  fs::permissions(at + "locked.txt", fs::perms::owner_read);
}

}  // namespace zandivar
