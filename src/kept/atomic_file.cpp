#include "kept/atomic_file.h"

#include <glib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/translation.h"

namespace zandivar {
namespace {

std::string FolderOf(const std::string& path) {
  gchar* folder = g_path_get_dirname(path.c_str());
  std::string out = folder;
  g_free(folder);
  return out;
}

// Where a write of path lands: the end of its chain of links (the path itself
// when it is none), whether or not the last target exists yet.
std::string WriteTarget(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    gchar* link = g_file_read_link(path.c_str(), nullptr);
    if (!link) break;
    path = g_path_is_absolute(link) ? std::string(link) : FolderOf(path) + "/" + link;
    g_free(link);
  }
  return path;
}

// Why folder could not be made: the nearest of it and its parents that is
// there and is not a folder, else the system's reason.
std::string FolderFault(const std::string& folder, int error) {
  for (std::string at = folder; at != "/" && at != ".";) {
    struct stat st {};
    if (::stat(at.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return Format(Tr("%s is a file, not a folder: move it away"), at);
      break;
    }
    at = FolderOf(at);
  }
  return Format(Tr("cannot create its folder (%s)"), std::strerror(error));
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  const std::string target = WriteTarget(path);
  const std::string folder = FolderOf(target);
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
    error = FolderFault(folder, errno);
    return false;
  }
  GError* failure = nullptr;
  const auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT |
                                                        G_FILE_SET_CONTENTS_DURABLE);
  if (g_file_set_contents_full(target.c_str(), text.data(), static_cast<gssize>(text.size()), flags,
                               0644, &failure))
    return true;
  error = failure ? failure->message : Tr("unknown error");
  if (failure) g_error_free(failure);
  return false;
}

}  // namespace zandivar
