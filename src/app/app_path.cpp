/*
 * Wraps the buffer-based path searches for callers that use std::string. Each search runs through
 * Found, which lends it a stack buffer and returns the fallback if the search fails. Apart from
 * "./" for the program's own folder, the fallbacks are built from the folder the caller passes in.
 */
#include "app/app_path.h"

#include "app/program_folders.h"
#include "platform/folder_path.h"

namespace zandivar {
namespace {

// One of program_folders.h's answers as a string; fallback when the path is
// too long for it.
template <typename Find>
std::string Found(Find find, const std::string& fallback) {
  char path[ProgramPathCapacity];
  return find(path, sizeof path) ? std::string(path) : fallback;
}

}  // namespace

std::string AppPathFromFolder(const std::string& folder) {
  // Testing for empty here makes an empty folder the root "/", whatever WithSlash does with one.
  return folder.empty() ? "/" : WithSlash(folder);
}

std::string ProgramFolder() {
  return Found([](char* out, std::size_t size) { return FindProgramFolder(out, size); }, "./");
}

std::string DataFolderFor(const std::string& programFolder, const std::string& archiveName) {
  return Found(
      [&](char* out, std::size_t size) {
        // Found calls this before it returns, so the captured references and c_str() pointers are
        // still valid.
        return FindDataFolder(programFolder.c_str(), archiveName.c_str(), out, size);
      },
      AppPathFromFolder(programFolder));
}

std::string DialogProgramFor(const std::string& programFolder) {
  return Found(
      [&](char* out, std::size_t size) {
        return FindProgram(programFolder.c_str(), DialogProgramName, out, size);
      },
      AppPathFromFolder(programFolder) + DialogProgramName);
}

std::string LocaleFolderFor(const std::string& programFolder) {
  return Found([&](char* out,
                   std::size_t size) { return FindLocaleFolder(programFolder.c_str(), out, size); },
               AppPathFromFolder(programFolder) + "locale/");
}

}  // namespace zandivar
