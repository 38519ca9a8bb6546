/*
 * Sorts errno values by what the player can do; a used-up quota counts as a full disk.
 */
#include "resources/unpack_error.h"

#include <cerrno>

namespace zandivar {

Remedy RemedyForWriteError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return Remedy::FreeSpace;
    case EACCES:
    case EPERM:
    case EROFS:
      return Remedy::WritableFolder;
    default:
      return Remedy::Reinstall;
  }
}

}  // namespace zandivar
