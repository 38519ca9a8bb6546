#pragma once

#include <cstddef>

namespace zandivar {

// Where the game's programs find each other, their archive and their
// catalogues, in a build tree (everything in one folder) and installed (the
// command in <prefix>/games, the programs it starts in
// <prefix>/libexec/zandivar, the data in <prefix>/share). Written on the C
// library alone, on buffers, so that the small program the player starts
// (launcher/front_main.cpp) and the game share one rule without the C++
// library. Every folder ends in '/'; every call returns false when the path
// does not fit in size bytes (out is then undefined).

// The game's own program (the command the player starts execs it) and the
// options dialog's, both beside the command in a build tree, in
// libexec/zandivar installed.
inline constexpr const char* GameProgramName = "zandivar-game";
inline constexpr const char* DialogProgramName = "zandivar-dialog";

// The longest path these calls write, with its terminating zero.
inline constexpr std::size_t ProgramPathCapacity = 4096;

// The folder of the running program (from /proc/self/exe), else the current
// folder.
bool FindProgramFolder(char* out, std::size_t size);
// The archive's folder: programFolder when archiveName lies beside it, else
// the installed share/zandivar/ when it is there, else programFolder.
bool FindDataFolder(const char* programFolder, const char* archiveName, char* out,
                    std::size_t size);
// The catalogues' folder: "locale" beside the program when it is a folder,
// else the installed share/locale/.
bool FindLocaleFolder(const char* programFolder, char* out, std::size_t size);
// A program of the game's: beside programFolder when it is there, else in the
// installed libexec/zandivar/ when it is there, else beside programFolder
// (where its start then fails and says so).
bool FindProgram(const char* programFolder, const char* name, char* out, std::size_t size);

// The path with "." and ".." taken out lexically (no link is followed), as
// std::filesystem::path::lexically_normal does for the paths above.
bool NormalPath(const char* path, char* out, std::size_t size);

}  // namespace zandivar
