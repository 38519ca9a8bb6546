/*
 * Finds the program's folder and, from it, the archive, the translations and the companion
 * programs. Each search first builds the path beside the program and tests it on disk. Otherwise
 * Installed climbs from the program's folder to the install prefix, appends the wanted place and
 * has NormalPath remove the dots. Results go into the caller's buffer, and Join reports when one
 * does not fit.
 */
#include "app/program_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace zandivar {
namespace {

// Has no leading slash, so it serves both as a suffix to compare with and as a part to append to
// the prefix.
constexpr const char kLibexecFolder[] = "libexec/zandivar/";

// Writes the parts one after the other; false when they do not fit.
bool Join(char* out, std::size_t size, const char* a, const char* b = "", const char* c = "") {
  const int length = std::snprintf(out, size, "%s%s%s", a, b, c);
  // snprintf returns the length it needed, so a value of size or more means the text was cut.
  return length >= 0 && static_cast<std::size_t>(length) < size;
}

// The folder with a trailing '/' ("/" for an empty one).
bool WithSlash(const char* folder, char* out, std::size_t size) {
  const std::size_t length = std::strlen(folder);
  // Returns early because the line below reads the character before the end, which an empty string
  // lacks.
  if (length == 0) return Join(out, size, "/");
  return Join(out, size, folder, folder[length - 1] == '/' ? "" : "/");
}

bool Exists(const char* path) {
  struct stat info;
  return ::stat(path, &info) == 0;
}

bool IsFolder(const char* path) {
  struct stat info;
  return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The install's prefix seen from a program's folder (with its slash): one
// level up from games/ (or bin/), two from libexec/zandivar/.
bool InstalledPrefix(const char* own, char* out, std::size_t size) {
  const std::size_t length = std::strlen(own), tail = sizeof kLibexecFolder - 1;
  // The suffix must start at a path boundary: "/usr/libexec/zandivar/" matches,
  // "/usr/mylibexec/zandivar/" does not.
  const bool inLibexec = length >= tail && std::strcmp(own + length - tail, kLibexecFolder) == 0 &&
                         (length == tail || own[length - tail - 1] == '/');
  return Join(out, size, own, inLibexec ? "../../" : "../");
}

// prefix followed by place, normalised.
bool Installed(const char* own, const char* place, const char* name, char* out, std::size_t size) {
  char prefix[ProgramPathCapacity], joined[ProgramPathCapacity];
  return InstalledPrefix(own, prefix, sizeof prefix) &&
         Join(joined, sizeof joined, prefix, place, name) && NormalPath(joined, out, size);
}

}  // namespace

// Copies the path part by part, each with a slash, and lets ".." cut the last one off. For
// "/usr/games/../share/", out grows to "/usr/games/", falls back to "/usr/" and ends as
// "/usr/share/".
bool NormalPath(const char* path, char* out, std::size_t size) {
  if (size == 0) return false;
  const bool absolute = path[0] == '/';
  std::size_t used = 0;
  std::size_t kept = 0;  // parts written that a ".." may take back
  auto put = [&](const char* text, std::size_t length) {
    // Refusing equality keeps one byte free for the terminating zero.
    if (used + length >= size) return false;
    std::memcpy(out + used, text, length);
    used += length;
    return true;
  };
  if (absolute && !put("/", 1)) return false;
  const std::size_t root = used;
  bool endsInSlash = false;
  for (const char* part = path; *part;) {
    while (*part == '/') ++part;
    const char* end = part;
    while (*end && *end != '/') ++end;
    const std::size_t length = static_cast<std::size_t>(end - part);
    // A final "." or ".." counts as a trailing slash, so "a/b/.." gives "a/".
    endsInSlash = *end == '/' || length == 0 || (length == 1 && part[0] == '.') ||
                  (length == 2 && part[0] == '.' && part[1] == '.');
    if (length == 0 || (length == 1 && part[0] == '.')) {
    } else if (length == 2 && part[0] == '.' && part[1] == '.') {
      // With nothing left to take back, a relative path keeps its "../" and an absolute one drops
      // it. That "../" is not counted in kept, so a later ".." cannot remove it.
      if (kept > 0) {
        // Back to just after the slash before the last part.
        used = used > root ? used - 1 : used;
        while (used > root && out[used - 1] != '/') --used;
        --kept;
      } else if (!absolute && !put("../", 3)) {
        return false;
      }
    } else {
      if (!put(part, length) || !put("/", 1)) return false;
      ++kept;
    }
    part = end;
  }
  // Each part was written with a slash: the last keeps it only if the path had one.
  if (used > root && out[used - 1] == '/' && !endsInSlash) --used;
  // A relative path that cancels out, such as "a/..", becomes ".".
  if (used == 0 && !put(".", 1)) return false;
  out[used] = '\0';
  return true;
}

bool FindProgramFolder(char* out, std::size_t size) {
  char exe[ProgramPathCapacity];
  // readlink writes no terminating zero, so one byte is held back for it.
  const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length > 0) {
    exe[length] = '\0';
    char* slash = std::strrchr(exe, '/');
    if (slash) {
      // Cuts off the program's name but keeps the slash, so Join can copy the folder as it is.
      slash[1] = '\0';
      return Join(out, size, exe);
    }
  }
  char here[ProgramPathCapacity];
  return ::getcwd(here, sizeof here) ? WithSlash(here, out, size) : Join(out, size, "./");
}

bool FindDataFolder(const char* programFolder, const char* archiveName, char* out,
                    std::size_t size) {
  char own[ProgramPathCapacity], file[ProgramPathCapacity], installed[ProgramPathCapacity];
  if (!WithSlash(programFolder, own, sizeof own) || !Join(file, sizeof file, own, archiveName))
    return false;
  // file is reused for the installed candidate, so own is what remains to return if any step here
  // fails.
  if (!Exists(file) && Installed(own, "share/zandivar/", "", installed, sizeof installed) &&
      Join(file, sizeof file, installed, archiveName) && Exists(file))
    return Join(out, size, installed);
  return Join(out, size, own);
}

bool FindLocaleFolder(const char* programFolder, char* out, std::size_t size) {
  char own[ProgramPathCapacity], beside[ProgramPathCapacity];
  if (!WithSlash(programFolder, own, sizeof own) || !Join(beside, sizeof beside, own, "locale"))
    return false;
  // A plain file named "locale" does not count. The installed folder is returned without checking
  // that it exists.
  if (IsFolder(beside)) return Join(out, size, beside, "/");
  return Installed(own, "share/locale/", "", out, size);
}

bool FindProgram(const char* programFolder, const char* name, char* out, std::size_t size) {
  char own[ProgramPathCapacity], beside[ProgramPathCapacity], installed[ProgramPathCapacity];
  if (!WithSlash(programFolder, own, sizeof own) || !Join(beside, sizeof beside, own, name))
    return false;
  // The installed path is chosen only if it exists; otherwise the caller gets the path beside the
  // program.
  if (!Exists(beside) && Installed(own, kLibexecFolder, name, installed, sizeof installed) &&
      Exists(installed))
    return Join(out, size, installed);
  return Join(out, size, beside);
}

}  // namespace zandivar
