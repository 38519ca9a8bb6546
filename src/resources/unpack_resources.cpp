#include "resources/unpack_resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/decode/picture_decode.h"
#include "platform/decode/worker_thread.h"
#include "platform/folder_path.h"
#include "platform/translation.h"
#include "resources/owned_fd.h"
#include "resources/pak_archive.h"
#include "resources/pak_archive_format.h"

namespace zandivar {

namespace {

// Folders of the tree in creation order, and the member-name prefixes that
// select them (tested in this order).
const char* const kTreeFolders[] = {"fntFonts", "Sounds", "Bitmaps", "Numbers", "Royal", "Roya2"};
struct Prefix {
  const char* Text;
  const char* Folder;
  bool Deck = false;  // a deck's cards
};
const Prefix kPrefixes[] = {{"XntFonts_", "fntFonts"}, {"Xounds_", "Sounds"},
                            {"Xitmaps_", "Bitmaps"},   {"Xoyal_", "Royal", true},
                            {"Xoya2_", "Roya2", true}, {"Xumbers_", "Numbers"}};
constexpr const char* kCacheFolderName = "zandivar";

// A member file name may only name a file inside its folder.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string::npos;
}

bool StartsWith(const std::string& s, const char* prefix) {
  return s.compare(0, std::strlen(prefix), prefix) == 0;
}

PakArchive OpenArchive(const std::string& path) {
  PakArchive pak;
  if (!pak.OpenQ2Pak(path)) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT)
      throw UnpackError(Format(Tr("The game's resource file %s is missing."), path));
    // TRANSLATORS: %s is the file's path followed by what is wrong with it, as
    // "/usr/share/zandivar/res117.pak is not a resource archive".
    throw UnpackError(Format(Tr("The game's resource file %s."), pak.LastError()));
  }
  return pak;
}

// The table background ships as JPEG and is loaded as a bitmap: it is decoded
// and encoded again on a thread of its own while the other members are written.
class TablePicture {
 public:
  void Start(std::string folder, std::string jpegPath) {
    worker_.Wait();
    folder_ = std::move(folder);
    started_ = true;
    error_.clear();
    worker_.Start([this, jpegPath = std::move(jpegPath)] {
      picture_ = DecodePictureFile(jpegPath, error_);
      if (picture_) bitmap_ = EncodeSurfaceBmp(*picture_);
    });
  }
  // Writes the bitmap beside the JPEG (nothing when none was started).
  void Finish(PendingMembers& m, const std::string& archive) {
    worker_.Wait();
    if (!started_) return;
    started_ = false;
    if (!picture_)
      throw UnpackError(DamagedArchiveText(
          archive, Format(Tr("its table picture cannot be decoded (%s)"), error_)));
    m.Tree->AddFile(folder_, "Back_800x600.bmp", bitmap_);
    // The bitmap holds exactly these pixels: loading it need not decode it again.
    m.TablePath = JoinPath(m.Tree->Root() + folder_, "Back_800x600.bmp");
    m.TablePicture = std::move(picture_);
  }

 private:
  std::string folder_;
  bool started_ = false;
  std::unique_ptr<Surface> picture_;
  std::vector<uint8_t> bitmap_;
  std::string error_;
  WorkerThread worker_;  // last: it ends before what it writes goes
};

void UnpackArchive(PendingMembers& m, const PakArchive& pak) {
  const std::string& archive = pak.FileLoaded();
  std::vector<uint8_t> bytes;  // one buffer for every member: no fresh pages for each
  TablePicture table;
  for (int32_t i = 0; i <= pak.NumEntrys(); ++i) {
    const std::string name = pak.EntryName(i);
    const Prefix* match = nullptr;
    for (const Prefix& p : kPrefixes)
      if (StartsWith(name, p.Text)) {
        match = &p;
        break;
      }
    if (!match) {
      // Placeholders: two kinds are skipped, any other stops the unpacking.
      if (StartsWith(name, "dumm")) {
        if (StartsWith(name, "dumm117") || StartsWith(name, "dummy2_")) continue;
        throw UnpackError(
            DamagedArchiveText(archive, Format(Tr("it holds an unexpected entry \"%s\""), name)));
      }
      continue;  // a member for no folder is never written
    }
    const std::string file = name.substr(std::strlen(match->Text));
    if (!IsPlainName(file)) continue;
    const std::string folder = JoinPath("res", match->Folder);
    try {
      pak.ReadMemberInto(i, bytes);
    } catch (const PakError& e) {
      throw UnpackError(DamagedArchiveText(archive, e.what()));
    }
    // Every member is checked, but only the chosen deck is loaded: the other
    // one's cards are not written.
    if (match->Deck && match->Folder != m.Deck) continue;
    m.Tree->AddFile(folder, file, bytes);
    if (file == "Back_800x600.jpg") {
      table.Finish(m, archive);  // a second one replaces the first
      table.Start(folder, JoinPath(m.Tree->Root() + folder, file));
    }
  }
  table.Finish(m, archive);
}

}  // namespace

std::string ResourceFolderFor(const std::string& appPath, bool appPathWritable) {
  if (appPathWritable) return WithSlash(appPath);
  std::string base;
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && xdg[0] == '/')
    base = xdg;
  else if (home && home[0] == '/')
    base = JoinPath(home, ".cache");
  else
    throw UnpackError(Format(Tr("The game's folder %s is read-only, and without HOME or "
                                "XDG_CACHE_HOME there is no cache folder to unpack the game's "
                                "files in."),
                             appPath),
                      Remedy::WritableFolder);
  // The cache base may not exist yet: make it and its parents.
  for (size_t pos = 1; pos <= base.size(); ++pos) {
    if (pos == base.size() || base[pos] == '/') {
      const std::string part = base.substr(0, pos);
      if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        throw UnpackError(
            Format(Tr("The cache folder %s cannot be created (%s)."), part, SystemErrorText(error)),
            error == ENOSPC ? Remedy::FreeSpace : Remedy::WritableFolder);
      }
    }
  }
  const std::string own = JoinPath(base, kCacheFolderName);
  if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
    const int error = errno;
    throw UnpackError(
        Format(Tr("The cache folder %s cannot be created (%s)."), own, SystemErrorText(error)),
        error == ENOSPC ? Remedy::FreeSpace : Remedy::WritableFolder);
  }
  OwnedFd ownFd(::open(own.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!ownFd.Ok())
    throw UnpackError(
        Format(Tr("The cache folder %s cannot be used: it is not a folder or is a link (%s)."), own,
               SystemErrorText()),
        Remedy::WritableFolder);
  struct stat st {};
  if (::fstat(ownFd.Get(), &st) != 0 || st.st_uid != ::geteuid())
    throw UnpackError(Format(Tr("The cache folder %s belongs to another user."), own),
                      Remedy::WritableFolder);
  return WithSlash(own);
}

ResourceUnpacker::ResourceUnpacker(std::string programFolder)
    : program_(WithSlash(programFolder)) {}

std::string ResourceUnpacker::ChooseFolder() const {
  const bool writable = ::access(program_.empty() ? "." : program_.c_str(), W_OK | X_OK) == 0;
  return ResourceFolderFor(program_, writable);
}

PendingMembers ResourceUnpacker::Unpack(const std::string& deck, const std::string& archive) {
  return UnpackInto(ChooseFolder(), deck, {archive});
}

PendingMembers ResourceUnpacker::Begin(const std::string& baseFolder, const std::string& deck,
                                       const std::vector<std::string>& archives) {
  const std::string base = WithSlash(baseFolder);
  ClearLeftOverTrees(base);
  PendingMembers m;
  // Read every directory before writing anything, so a bad archive leaves no tree.
  for (const std::string& name : archives) m.Paks.push_back(OpenArchive(JoinPath(program_, name)));
  m.Deck = deck;

  trees_.push_back({base, UnpackedTree::Create(base)});
  m.Tree = &trees_.back().Tree;
  try {
    m.Tree->AddFolder("res");
    for (const char* f : kTreeFolders) m.Tree->AddFolder(JoinPath("res", f));
  } catch (const UnpackError&) {
    // Never leave a half-written tree behind.
    Remove(m.Tree->Root());
    throw;
  }
  return m;
}

void ResourceUnpacker::Write(PendingMembers& m) {
  for (const PakArchive& pak : m.Paks) UnpackArchive(m, pak);
}

PendingMembers ResourceUnpacker::UnpackInto(const std::string& base, const std::string& deck,
                                            const std::vector<std::string>& archives) {
  PendingMembers m = Begin(base, deck, archives);
  try {
    Write(m);
  } catch (const UnpackError&) {
    Remove(m.Tree->Root());
    throw;
  }
  return m;
}

void ResourceUnpacker::Remove(const std::string& root) {
  const auto it = std::find_if(trees_.begin(), trees_.end(), [&](const OwnedTree& t) {
    return !root.empty() && t.Tree.Root() == WithSlash(root);
  });
  if (it == trees_.end()) return;
  it->Tree.Remove();
  // The private cache folder goes too, once empty.
  if (it->Base != program_) {
    std::string own = it->Base;
    while (!own.empty() && own.back() == '/') own.pop_back();
    const size_t n = std::strlen(kCacheFolderName);
    if (own.size() > n && own.compare(own.size() - n, n, kCacheFolderName) == 0)
      ::rmdir(own.c_str());
  }
  trees_.erase(it);
}

}  // namespace zandivar
