#pragma once

#include <string>

#include "app/program_folders.h"

namespace zandivar {

// The folder with a trailing '/': unchanged when it already ends in one.
std::string AppPathFromFolder(const std::string& folder);
// The folder of the running program (from /proc/self/exe), ending in '/'.
// Falls back to the current folder when the link cannot be read.
std::string ProgramFolder();
// The paths below follow one rule (app/program_folders.h), which the command
// the player starts shares: "installed" means under the install's prefix, one
// level up from the command's folder (games) or two from the game's and the
// dialog's (libexec/zandivar).

// The folder that holds the archive (ending in '/'): the program's own folder
// when the archive lies beside it (a build tree), else the installed data
// folder share/zandivar/ when the archive is there, else the program's
// folder (where a missing archive is then reported).
std::string DataFolderFor(const std::string& programFolder, const std::string& archiveName);
// The folder of the game's translations (ending in '/'): "locale" beside the
// program when it is there (a build tree, an unpacked folder), else the
// installed share/locale/.
std::string LocaleFolderFor(const std::string& programFolder);

// The options dialog's program: beside the game's (a build tree, an unpacked
// folder), else where the install puts it, libexec/zandivar/ (the path
// beside the game when neither exists: its start then fails and says so).
std::string DialogProgramFor(const std::string& programFolder);

}  // namespace zandivar
