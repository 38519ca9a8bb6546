/*
 * Ties an flock to an object's life: the constructor opens and locks the file, and closing the
 * descriptor releases it.
 */
#include "kept/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zandivar {

FileLock::FileLock(const std::string& path, Wait wait) {
  // Close-on-exec: a program started from the game does not hold it on.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const int how = wait == Wait::UntilFree ? LOCK_EX : LOCK_EX | LOCK_NB;
  int taken;
  // A signal can interrupt the wait; the lock is then asked for again.
  while ((taken = ::flock(fd, how)) != 0 && errno == EINTR) {
  }
  if (taken != 0) {
    // Read before close, which may change errno.
    held_elsewhere_ = errno == EWOULDBLOCK;
    ::close(fd);
    return;
  }
  fd_ = fd;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

// The source is left with -1, so its destructor closes nothing.
FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), held_elsewhere_(other.held_elsewhere_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    held_elsewhere_ = other.held_elsewhere_;
  }
  return *this;
}

}  // namespace zandivar
