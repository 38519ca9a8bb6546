#include "resources/unpacked_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/folder_path.h"
#include "platform/translation.h"
#include "resources/unpack_error.h"

namespace zandivar {

namespace {

constexpr const char* kMarkerName = "zandivar-tree";
// The marker's first line; a marker without it is not yet (or not) the game's.
// After it each entry is "<kind> <path>" ended by a NUL, which no name holds.
constexpr char kMarkerHeader[] = "zandivar unpacked tree 2\n";
// The marker of earlier versions, whose entries end with a line break: a tree
// they left is cleared all the same.
constexpr char kLineMarkerHeader[] = "zandivar unpacked tree\n";

OwnedFd OpenFolderAt(int parent, const char* name) {
  return OwnedFd(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
    at += n;
  }
  return text;
}

// A listed path may only name something inside the tree.
bool IsInsidePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    const std::string part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

// The folder holding path (relative to root), reached without following a
// link; invalid when any step is missing or not a real folder.
OwnedFd ParentOf(int root, const std::string& path, std::string& leaf) {
  OwnedFd at(::dup(root));
  size_t start = 0;
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
    at = OpenFolderAt(at.Get(), path.substr(start, slash - start).c_str());
    if (!at.Ok()) return at;
  }
  leaf = path.substr(start);
  return at;
}

// Removes what the marker lists: files (and links, never what they point to),
// then the folders, deepest first, each only when empty; then the marker and
// the tree's own folder, again only when empty.
void RemoveListed(int base, const char* treeName, int tree, int marker) {
  const std::string list = ReadAll(marker);
  const bool lines = list.rfind(kLineMarkerHeader, 0) == 0;
  if (!lines && list.rfind(kMarkerHeader, 0) != 0) return;
  const char ending = lines ? '\n' : '\0';
  std::vector<std::string> folders;
  size_t start = std::strlen(lines ? kLineMarkerHeader : kMarkerHeader);
  while (start < list.size()) {
    size_t end = list.find(ending, start);
    if (end == std::string::npos) break;  // an entry cut short by a kill names nothing yet
    const std::string entry = list.substr(start, end - start);
    start = end + 1;
    if (entry.size() < 3 || entry[1] != ' ' || !IsInsidePath(entry.substr(2))) continue;
    if (entry[0] == 'd') {
      folders.push_back(entry.substr(2));
      continue;
    }
    if (entry[0] != 'f') continue;
    std::string leaf;
    OwnedFd parent = ParentOf(tree, entry.substr(2), leaf);
    struct stat st {};
    if (parent.Ok() && ::fstatat(parent.Get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISDIR(st.st_mode))
      ::unlinkat(parent.Get(), leaf.c_str(), 0);
  }
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
    std::string leaf;
    OwnedFd parent = ParentOf(tree, *it, leaf);
    if (parent.Ok()) ::unlinkat(parent.Get(), leaf.c_str(), AT_REMOVEDIR);
  }
  ::unlinkat(tree, kMarkerName, 0);
  ::unlinkat(base, treeName, AT_REMOVEDIR);
}

}  // namespace

UnpackedTree::UnpackedTree(std::string root, OwnedFd folder, OwnedFd marker)
    : root_(std::move(root)), folder_(std::move(folder)), marker_(std::move(marker)) {}

UnpackedTree UnpackedTree::Create(const std::string& base) {
  std::string pattern = JoinPath(base.empty() ? "." : base, kUnpackedTreePrefix) + "XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    const int error = errno;
    throw UnpackError(Format(Tr("The game cannot write its temporary files in the folder %s (%s)."),
                             base.empty() ? std::string(".") : base, SystemErrorText(error)),
                      RemedyForWriteError(error));
  }
  const std::string root = WithSlash(pattern);
  auto fail = [&](int error) {
    ::rmdir(pattern.c_str());
    return UnpackError(Format(Tr("The game's temporary folder %s cannot be used (%s)."), root,
                              SystemErrorText(error)),
                       RemedyForWriteError(error));
  };
  OwnedFd folder(::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.Ok()) throw fail(errno);
  OwnedFd marker(::openat(folder.Get(), kMarkerName,
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!marker.Ok()) throw fail(errno);
  // Locked before the header goes in: a marker with its header is always held
  // by its owner or left by one that died.
  if (::flock(marker.Get(), LOCK_EX) != 0 ||
      !WriteAll(marker.Get(), kMarkerHeader, std::strlen(kMarkerHeader))) {
    const int error = errno;
    ::unlinkat(folder.Get(), kMarkerName, 0);
    throw fail(error);
  }
  return UnpackedTree(root, std::move(folder), std::move(marker));
}

void UnpackedTree::Note(char kind, const std::string& relative) {
  // Listed before it is made, so a kill in between leaves nothing unlisted.
  const std::string entry = std::string(1, kind) + " " + relative + '\0';
  if (!WriteAll(marker_.Get(), entry.data(), entry.size())) {
    const int error = errno;
    throw UnpackError(Format(Tr("The file %s cannot be written (%s)."), root_ + kMarkerName,
                             SystemErrorText(error)),
                      RemedyForWriteError(error));
  }
}

int UnpackedTree::FolderFd(const std::string& folder) const {
  if (folder.empty()) return folder_.Get();
  for (const auto& [name, fd] : folders_)
    if (name == folder) return fd.Get();
  return -1;
}

void UnpackedTree::AddFolder(const std::string& folder) {
  if (FolderFd(folder) >= 0) return;
  const size_t slash = folder.rfind('/');
  const int parent = FolderFd(slash == std::string::npos ? "" : folder.substr(0, slash));
  const std::string leaf = slash == std::string::npos ? folder : folder.substr(slash + 1);
  const std::string shown = root_ + folder;
  if (parent < 0 || !IsInsidePath(folder))
    throw UnpackError(Format(Tr("The folder %s cannot be created."), shown));
  Note('d', folder);
  if (::mkdirat(parent, leaf.c_str(), 0700) != 0) {
    const int error = errno;
    throw UnpackError(
        Format(Tr("The folder %s cannot be created (%s)."), shown, SystemErrorText(error)),
        RemedyForWriteError(error));
  }
  OwnedFd fd = OpenFolderAt(parent, leaf.c_str());
  if (!fd.Ok())
    throw UnpackError(Format(Tr("The folder %s cannot be opened (%s)."), shown, SystemErrorText()));
  folders_.emplace_back(folder, std::move(fd));
}

void UnpackedTree::AddFile(const std::string& folder, const std::string& name,
                           const std::vector<uint8_t>& bytes) {
  const int at = FolderFd(folder);
  const std::string shown = JoinPath(root_ + folder, name);
  if (at < 0 || !IsInsidePath(name) || name.find('/') != std::string::npos)
    throw UnpackError(Format(Tr("The file %s cannot be written."), shown));
  auto fail = [&](int error) {
    return UnpackError(
        Format(Tr("The file %s cannot be written (%s)."), shown, SystemErrorText(error)),
        RemedyForWriteError(error));
  };
  Note('f', JoinPath(folder, name));
  // A member given twice replaces the first; a link is replaced, never written through.
  if (::unlinkat(at, name.c_str(), 0) != 0 && errno != ENOENT) throw fail(errno);
  OwnedFd out(
      ::openat(at, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!out.Ok()) throw fail(errno);
  if (!WriteAll(out.Get(), bytes.data(), bytes.size())) throw fail(errno);
  if (!out.Close()) throw fail(errno);
}

void UnpackedTree::Remove() {
  if (!folder_.Ok()) return;
  folders_.clear();
  std::string name = root_;
  while (!name.empty() && name.back() == '/') name.pop_back();
  const size_t slash = name.rfind('/');
  const std::string baseName = slash == std::string::npos ? "." : name.substr(0, slash + 1);
  name = name.substr(slash == std::string::npos ? 0 : slash + 1);
  OwnedFd base(::open(baseName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (base.Ok()) RemoveListed(base.Get(), name.c_str(), folder_.Get(), marker_.Get());
  marker_.Reset();
  folder_.Reset();
}

void ClearLeftOverTrees(const std::string& base) {
  OwnedFd baseFd(::open(base.empty() ? "." : base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!baseFd.Ok()) return;
  std::vector<std::string> names;
  if (DIR* listing = ::fdopendir(::dup(baseFd.Get()))) {
    while (const dirent* e = ::readdir(listing))
      if (std::strncmp(e->d_name, kUnpackedTreePrefix, std::strlen(kUnpackedTreePrefix)) == 0)
        names.emplace_back(e->d_name);
    ::closedir(listing);
  }
  for (const std::string& name : names) {
    OwnedFd tree = OpenFolderAt(baseFd.Get(), name.c_str());
    struct stat st {};
    if (!tree.Ok() || ::fstat(tree.Get(), &st) != 0 || st.st_uid != ::geteuid()) continue;
    OwnedFd marker(::openat(tree.Get(), kMarkerName, O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!marker.Ok() || ::fstat(marker.Get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // A running copy holds its marker locked: its tree is in use.
    if (::flock(marker.Get(), LOCK_EX | LOCK_NB) != 0) continue;
    RemoveListed(baseFd.Get(), name.c_str(), tree.Get(), marker.Get());
  }
}

}  // namespace zandivar
