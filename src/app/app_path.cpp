#include "app/app_path.h"

#include <filesystem>
#include <system_error>

#include "platform/folder_path.h"

namespace zandivar {

std::string AppPathFromFolder(const std::string& folder) {
  return folder.empty() ? "/" : WithSlash(folder);
}

std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !exe.has_parent_path()) {
    std::filesystem::path here = std::filesystem::current_path(error);
    return AppPathFromFolder(error ? std::string(".") : here.string());
  }
  return AppPathFromFolder(exe.parent_path().string());
}

std::string DataFolderFor(const std::string& programFolder, const std::string& archiveName) {
  const std::string own = AppPathFromFolder(programFolder);
  std::error_code error;
  if (std::filesystem::exists(own + archiveName, error)) return own;
  const std::string installed = own + "../share/zandivar/";
  if (std::filesystem::exists(installed + archiveName, error))
    return AppPathFromFolder(std::filesystem::path(installed).lexically_normal().string());
  return own;
}

std::string DialogProgramFor(const std::string& programFolder) {
  const std::string own = AppPathFromFolder(programFolder) + DialogProgramName;
  std::error_code error;
  if (std::filesystem::exists(own, error)) return own;
  const std::filesystem::path installed =
      std::filesystem::path(AppPathFromFolder(programFolder) + "../libexec/zandivar/") /
      DialogProgramName;
  if (std::filesystem::exists(installed, error)) return installed.lexically_normal().string();
  return own;
}

std::string LocaleFolderFor(const std::string& programFolder) {
  const std::string own = AppPathFromFolder(programFolder);
  std::error_code error;
  if (std::filesystem::is_directory(own + "locale", error)) return own + "locale/";
  return AppPathFromFolder(
      std::filesystem::path(own + "../share/locale").lexically_normal().string());
}

}  // namespace zandivar
