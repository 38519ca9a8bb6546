#pragma once

#include <string>

namespace zandivar {

// An flock(2) on a lock file, held until the object goes (or the process
// ends, however it ends). Two objects of one process are two holders, so
// tests can play two copies of the game in one process.
class FileLock {
 public:
  enum class Wait { UntilFree, NotAtAll };

  FileLock() = default;
  // The lock on path (the file made when missing, never through a link).
  // Not held when the file cannot be made or opened, or, without waiting,
  // when another holds it (HeldElsewhere).
  FileLock(const std::string& path, Wait wait);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  bool HeldElsewhere() const { return held_elsewhere_; }

 private:
  int fd_ = -1;
  bool held_elsewhere_ = false;
};

}  // namespace zandivar
