#pragma once

#include <string>

namespace zandivar {

// A fresh temporary folder (mkdtemp under TMPDIR or /tmp), removed with
// everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // Ends in '/'; empty when no folder could be made.
  const std::string& Path() const { return path_; }
  // A file of that name inside the folder.
  std::string File(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

}  // namespace zandivar
