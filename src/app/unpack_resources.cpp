/*
 * Unpacks the members of a pak archive into a res tree, beside the program or, when that folder is
 * not writable, in a private cache folder, and removes the tree again. Unpacking returns early
 * when a marker file shows that a tree is there; otherwise it reads the archive's directory, makes
 * the folders and writes the members whose prefix selects one. Both directions share two fields of
 * Game: ResourcePath tells where the tree is, and UnpackAborted lets the removal go ahead without
 * the marker. Inside the root, files are written and deleted relative to open folder descriptors.
 */
#include "app/unpack_resources.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "app/pak_archive.h"
#include "app/pak_archive_format.h"
#include "platform/platform.h"

namespace zandivar {

namespace {

// Folders of the tree in creation order, the member-name prefixes that select
// them (tested in this order), and the order they are removed in.
const char* const kTreeFolders[] = {"fntFonts", "Sounds", "Bitmaps", "Numbers", "Royal", "Roya2"};
// Pairs the start of a member name with its folder. The prefix is cut off to give the file name: a
// member Xounds_a.wav would become res/Sounds/a.wav.
struct Prefix {
  const char* Text;
  const char* Folder;
};
const Prefix kPrefixes[] = {{"XntFonts_", "fntFonts"}, {"Xounds_", "Sounds"},
                            {"Xitmaps_", "Bitmaps"},   {"Xoyal_", "Royal"},
                            {"Xoya2_", "Roya2"},       {"Xumbers_", "Numbers"}};
const char* const kRemoveOrder[] = {"Sounds", "Bitmaps", "fntFonts", "Numbers", "Roya2", "Royal"};
constexpr const char* kCacheFolderName = "zandivar";

// An empty folder stays empty, so that paths built on it are relative to the current folder; a
// slash would turn them into paths from the file system's root.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string SystemError(int error) {
  return std::strerror(error);
}

// An owned descriptor.
class Fd {
 public:
  // Holds nothing. The folder map in UnpackResourcesInto needs this: folders[f] first makes an
  // empty Fd and then moves the opened one into it.
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { Reset(); }
  // The source is left at -1, so that just one of the two closes the descriptor.
  Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Fd& operator=(Fd&& o) noexcept {
    if (this != &o) Reset(), fd_ = o.fd_, o.fd_ = -1;
    return *this;
  }
  int Get() const { return fd_; }
  bool Ok() const { return fd_ >= 0; }
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // Gives up ownership without closing; the caller must see to the descriptor from here on.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// Follows a symbolic link, unlike OpenSubfolder, so the root folder itself may be reached through
// one.
Fd OpenFolder(const std::string& path) {
  return Fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// A folder inside parent, never through a symbolic link.
Fd OpenSubfolder(int parent, const char* name) {
  // O_NOFOLLOW guards only the last part of a path, so name must be a single component, as it is
  // in the calls here.
  return Fd(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// True when res/Sounds/CARD_FLIP.WAV is a regular file under the root. A link at any of these
// three steps counts as absent.
bool MarkerPresent(int rootFd) {
  Fd res = OpenSubfolder(rootFd, "res");
  if (!res.Ok()) return false;
  Fd sounds = OpenSubfolder(res.Get(), "Sounds");
  if (!sounds.Ok()) return false;
  struct stat st {};
  return ::fstatat(sounds.Get(), "CARD_FLIP.WAV", &st, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(st.st_mode);
}

// Creates (or reuses, when it is a real folder) the folder name inside parent.
Fd MakeSubfolder(int parent, const char* name, const std::string& shownPath) {
  // EEXIST is let through because it also covers files and links; the open that follows decides
  // whether the name is a real folder.
  if (::mkdirat(parent, name, 0700) != 0 && errno != EEXIST)
    throw UnpackError("The folder " + shownPath + " cannot be created (" + SystemError(errno) +
                      ").");
  Fd fd = OpenSubfolder(parent, name);
  if (!fd.Ok())
    throw UnpackError("The folder " + shownPath +
                      " cannot be used: it is not a folder or is a link (" + SystemError(errno) +
                      ").");
  return fd;
}

// Removes name inside parent and everything under it, never following a link:
// a link is removed itself. Errors are ignored; what cannot go stays.
void RemoveTreeAt(int parent, const char* name, int depth = 0) {
  struct stat st {};
  if (::fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (!S_ISDIR(st.st_mode)) {
    ::unlinkat(parent, name, 0);
    return;
  }
  // Bounds the recursion: a folder at depth 16 is not entered, so the final unlinkat removes it
  // only if it is empty.
  if (depth < 16) {
    Fd dir = OpenSubfolder(parent, name);
    if (dir.Ok()) {
      std::vector<std::string> names;
      // closedir also closes the descriptor that the listing was made from, so it gets a
      // duplicate; dir itself is still needed for the removals below. The names are collected
      // first, so that nothing is deleted while the folder is being read.
      if (DIR* listing = ::fdopendir(::dup(dir.Get()))) {
        while (const dirent* e = ::readdir(listing)) {
          if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
        }
        ::closedir(listing);
      }
      for (const std::string& n : names) RemoveTreeAt(dir.Get(), n.c_str(), depth + 1);
    }
  }
  ::unlinkat(parent, name, AT_REMOVEDIR);
}

// A member file name may only name a file inside its folder.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string::npos;
}

bool StartsWith(const std::string& s, const char* prefix) {
  return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// Writes bytes as a new file name inside folder (a file or link of that name is replaced).
void WriteNewFile(int folder, const std::string& name, const std::vector<uint8_t>& bytes,
                  const std::string& shownPath) {
  // The old name must go first, since O_EXCL below refuses one that exists. Unlinking a link
  // removes the link and leaves its target as it was; ENOENT just means there was nothing to
  // replace.
  if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT)
    throw UnpackError("The file " + shownPath + " cannot be replaced (" + SystemError(errno) +
                      ").");
  Fd out(
      ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!out.Ok())
    throw UnpackError("The file " + shownPath + " cannot be written (" + SystemError(errno) + ").");
  size_t done = 0;
  // write may take fewer bytes than it was offered: if 4 of 10 are taken, the next call starts at
  // byte 4 with 6 left. An interrupted call is repeated, while a result of 0 counts as a failure,
  // so the loop cannot spin without progress. With no bytes at all, an empty file remains.
  while (done < bytes.size()) {
    const ssize_t n = ::write(out.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      throw UnpackError("The file " + shownPath + " cannot be written (" + SystemError(errno) +
                        ").");
    done += static_cast<size_t>(n);
  }
  const int fd = out.Get();
  // Closed by hand because an error in writing may show only here, and the destructor would drop
  // it. Release follows on both paths, so that the destructor does not close the same number
  // again.
  if (::close(fd) != 0) {
    (void)out.Release();
    throw UnpackError("The file " + shownPath + " cannot be written (" + SystemError(errno) + ").");
  }
  (void)out.Release();
}

// A 24-bit Windows bitmap of a surface.
std::vector<uint8_t> EncodeBmp24(const Surface& s) {
  const uint32_t w = static_cast<uint32_t>(s.Width()), h = static_cast<uint32_t>(s.Height());
  // Rows of a bitmap are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes of pixels,
  // and (15 + 3) & ~3 = 16.
  const uint32_t row = (w * 3 + 3) & ~3u, size = row * h;
  std::vector<uint8_t> v;
  v.reserve(54 + size);
  auto put16 = [&](uint32_t x) {
    v.push_back(static_cast<uint8_t>(x)), v.push_back(static_cast<uint8_t>(x >> 8));
  };
  auto put32 = [&](uint32_t x) { put16(x & 0xFFFF), put16(x >> 16); };
  v.push_back('B'), v.push_back('M');
  // The pixels start at 54, after a file header of 14 bytes and an info header of 40. The positive
  // height means rows stored from the bottom up, which is why the loop below starts at the last
  // row.
  put32(54 + size), put32(0), put32(54), put32(40), put32(w), put32(h);
  put16(1), put16(24), put32(0), put32(size), put32(2835), put32(2835), put32(0), put32(0);
  for (int32_t y = s.Height() - 1; y >= 0; --y) {
    const Pixel* p = s.Row(y);
    for (int32_t x = 0; x < s.Width(); ++x) {
      const uint32_t r = (p[x] >> 11) & 31, g = (p[x] >> 5) & 63, b = p[x] & 31;
      // The 5 and 6 bit channels are widened by repeating their top bits below, so that full
      // intensity stays full: 31 gives 248 | 7 = 255, where a plain shift would stop at 248. The
      // byte order is blue, green, red.
      v.push_back(static_cast<uint8_t>((b << 3) | (b >> 2)));
      v.push_back(static_cast<uint8_t>((g << 2) | (g >> 4)));
      v.push_back(static_cast<uint8_t>((r << 3) | (r >> 2)));
    }
    for (uint32_t pad = w * 3; pad < row; ++pad) v.push_back(0);
  }
  return v;
}

std::string Damaged(const std::string& pakPath, const std::string& why) {
  return "The game's resource file " + pakPath + " is damaged: " + why + ".";
}

}  // namespace

std::string ResourceFolderFor(const std::string& appPath, bool appPathWritable) {
  if (appPathWritable) return WithSlash(appPath);
  std::string base;
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // A relative or empty XDG_CACHE_HOME is passed over in favour of HOME, which must be absolute
  // too.
  if (xdg && xdg[0] == '/')
    base = xdg;
  else if (home && home[0] == '/')
    base = std::string(home) + "/.cache";
  else
    throw UnpackError("The game's folder " + appPath +
                      " is read-only and there is no cache folder (HOME is not set) to unpack the "
                      "game's resources in.");
  // The cache base may not exist yet: make it and its parents.
  for (size_t pos = 1; pos <= base.size(); ++pos) {
    // Acts at each slash and at the end: /x/y makes /x and then /x/y. Starting at 1 skips the
    // leading slash, and parts already there pass as EEXIST.
    if (pos == base.size() || base[pos] == '/') {
      const std::string part = base.substr(0, pos);
      if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
        throw UnpackError("The cache folder " + part + " cannot be created (" + SystemError(errno) +
                          ").");
    }
  }
  Fd baseFd = OpenFolder(base);
  if (!baseFd.Ok())
    throw UnpackError("The cache folder " + base + " cannot be opened (" + SystemError(errno) +
                      ").");
  const std::string own = WithSlash(base) + kCacheFolderName;
  Fd ownFd = MakeSubfolder(baseFd.Get(), kCacheFolderName, own);
  struct stat st {};
  // MakeSubfolder accepts a folder that was already there, so its owner is compared with the user
  // the process runs as.
  if (::fstat(ownFd.Get(), &st) != 0 || st.st_uid != ::geteuid())
    throw UnpackError("The cache folder " + own +
                      " belongs to another user; remove it and start again.");
  return own + "/";
}

std::string ChooseResourceFolder(const Game& g) {
  const std::string app = WithSlash(g.AppPath);
  // Creating entries in a folder takes both write and search permission. An empty path stands for
  // the current folder.
  const bool writable = ::access(app.empty() ? "." : app.c_str(), W_OK | X_OK) == 0;
  return ResourceFolderFor(app, writable);
}

void UnpackResources(Game& g, const std::string& archive) {
  UnpackResourcesInto(g, ChooseResourceFolder(g), archive);
}

void UnpackResourcesInto(Game& g, const std::string& rootPath, const std::string& archive) {
  const std::string root = WithSlash(rootPath);
  // Empty means the program's own folder, which RemoveUnpackedResources must not try to delete. It
  // is set before anything here can throw, because the clean-up finds the tree by it.
  g.ResourcePath = root == WithSlash(g.AppPath) ? "" : root;
  Fd rootFd = OpenFolder(root.empty() ? "." : root);
  if (!rootFd.Ok())
    throw UnpackError("The folder " + root + " cannot be opened (" + SystemError(errno) + ").");
  if (MarkerPresent(rootFd.Get())) return;  // unpacked by an earlier start

  // Read the directory before writing anything, so a bad archive leaves no tree.
  PakArchive pak;
  const std::string pakPath = WithSlash(g.AppPath) + archive;
  if (!pak.OpenQ2Pak(pakPath)) {
    struct stat st {};
    if (::stat(pakPath.c_str(), &st) != 0)
      throw UnpackError("The game's resource file " + pakPath + " is missing.");
    throw UnpackError("The game's resource file " + pak.LastError() + ".");
  }

  try {
    Fd res = MakeSubfolder(rootFd.Get(), "res", root + "res");
    // The folders stay open during the whole unpacking, so members are written into the very
    // folders checked here, whatever happens to their paths meanwhile.
    std::map<std::string, Fd> folders;
    for (const char* f : kTreeFolders) folders[f] = MakeSubfolder(res.Get(), f, root + "res/" + f);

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
          g.UnpackAborted = true;
          throw UnpackError(Damaged(pakPath, "it holds an unexpected entry \"" + name + "\""));
        }
        continue;  // a member for no folder is never written
      }
      const std::string file = name.substr(std::strlen(match->Text));
      // Skipped without an error: a member Xounds_../a would leave ../a here, which points outside
      // its folder.
      if (!IsPlainName(file)) continue;
      const std::string shown = root + "res/" + match->Folder + "/" + file;
      std::vector<uint8_t> bytes;
      try {
        bytes = pak.ReadMember(i);
      } catch (const PakError& e) {
        // Rethrown as UnpackError because the catch at the end, which removes the tree, takes only
        // that type.
        throw UnpackError(Damaged(pakPath, e.what()));
      }
      const int folder = folders[match->Folder].Get();
      WriteNewFile(folder, file, bytes, shown);
      if (file == "Back_800x600.jpg") {
        // The table background ships as JPEG and is loaded as a bitmap.
        std::string error;
        // The picture is read back by path, so the JPEG must have been written first; it stays
        // beside the bitmap made from it.
        std::unique_ptr<Surface> picture = g.Sys->LoadPicture(shown, error);
        if (!picture)
          throw UnpackError(
              Damaged(pakPath, "its table picture cannot be decoded (" + error + ")"));
        WriteNewFile(folder, "Back_800x600.bmp", EncodeBmp24(*picture),
                     root + "res/" + match->Folder + "/Back_800x600.bmp");
      }
    }
  } catch (const UnpackError&) {
    // Never leave a half-written tree: the next start would take it as complete.
    g.UnpackAborted = true;
    // The marker may not have been written yet; the flag just set makes the removal go ahead
    // without it.
    RemoveUnpackedResources(g);
    throw;
  }
}

void RemoveUnpackedResources(Game& g) {
  const std::string root =
      g.ResourcePath.empty() ? WithSlash(g.AppPath) : WithSlash(g.ResourcePath);
  Fd rootFd = OpenFolder(root.empty() ? "." : root);
  if (!rootFd.Ok()) return;
  // A res folder without the marker is left alone, unless an unpacking that failed in this run
  // made it.
  if (!MarkerPresent(rootFd.Get()) && !g.UnpackAborted) return;
  {
    Fd res = OpenSubfolder(rootFd.Get(), "res");
    if (res.Ok())
      for (const char* f : kRemoveOrder) RemoveTreeAt(res.Get(), f);
  }
  // Takes what is left in res along with res itself; if res is a link, only the link goes.
  RemoveTreeAt(rootFd.Get(), "res");
  // The private cache folder goes too, once empty.
  if (!g.ResourcePath.empty()) {
    rootFd.Reset();
    std::string own = root;
    while (!own.empty() && own.back() == '/') own.pop_back();
    // Only a path ending in the cache folder's name is tried, as /x/zandivar once its slash is
    // stripped, and rmdir fails on a folder that still holds something.
    if (own.size() > std::strlen(kCacheFolderName) &&
        own.compare(own.size() - std::strlen(kCacheFolderName), std::string::npos,
                    kCacheFolderName) == 0)
      ::rmdir(own.c_str());
  }
}

}  // namespace zandivar
