#pragma once

#include <string>

namespace zandivar {

// The platform takes files by path; folders are kept with a trailing '/' so
// that a file's path is the folder followed by its name.

// The folder with a trailing '/' (an empty folder stays empty: the current one).
inline std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// name inside folder.
inline std::string JoinPath(const std::string& folder, const std::string& name) {
  return WithSlash(folder) + name;
}

}  // namespace zandivar
