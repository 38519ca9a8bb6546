#include "kept/atomic_file.h"

#include <glib.h>

#include "platform/translation.h"

namespace zandivar {

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  gchar* folder = g_path_get_dirname(path.c_str());
  const bool made = g_mkdir_with_parents(folder, 0700) == 0;
  g_free(folder);
  if (!made) {
    error = Tr("cannot create its folder");
    return false;
  }
  GError* failure = nullptr;
  const auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT |
                                                        G_FILE_SET_CONTENTS_DURABLE);
  if (g_file_set_contents_full(path.c_str(), text.data(), static_cast<gssize>(text.size()), flags,
                               0644, &failure))
    return true;
  error = failure ? failure->message : Tr("unknown error");
  if (failure) g_error_free(failure);
  return false;
}

}  // namespace zandivar
