#pragma once

#include <string>

namespace zandivar {

// The folder with a trailing '/': unchanged when it already ends in one.
std::string AppPathFromFolder(const std::string& folder);
// The folder of the running program (from /proc/self/exe), ending in '/'.
// Falls back to the current folder when the link cannot be read.
std::string ProgramFolder();

}  // namespace zandivar
