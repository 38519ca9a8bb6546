#pragma once

#include <string>

namespace zandivar {

// The folder with a trailing '/': unchanged when it already ends in one.
std::string AppPathFromFolder(const std::string& folder);
// The folder of the running program (from /proc/self/exe), ending in '/'.
// Falls back to the current folder when the link cannot be read.
std::string ProgramFolder();
// The folder that holds the archive (ending in '/'): the program's own folder
// when the archive lies beside it (a build tree), else the installed data
// folder ../share/zandivar/ when the archive is there, else the program's
// folder (where a missing archive is then reported).
std::string DataFolderFor(const std::string& programFolder, const std::string& archiveName);
// The folder of the game's translations (ending in '/'): "locale" beside the
// program when it is there (a build tree, an unpacked folder), else the
// installed ../share/locale/.
std::string LocaleFolderFor(const std::string& programFolder);

// The options dialog's program: beside the game's (a build tree, an unpacked
// folder), else where the install puts it, ../libexec/zandivar/ (the path
// beside the game when neither exists: its start then fails and says so).
inline constexpr const char* DialogProgramName = "zandivar-dialog";
std::string DialogProgramFor(const std::string& programFolder);

}  // namespace zandivar
