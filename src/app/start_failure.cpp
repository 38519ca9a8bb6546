/*
 * Maps system error numbers to advice for the player and builds the message shown when the start
 * fails.
 */
#include "app/start_failure.h"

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

std::string StartFailureText(const std::string& detail, Remedy remedy) {
  return "Zandivar could not start.\r\n\r\n" + detail + "\r\n\r\n" + RemedyAdvice(remedy);
}

}  // namespace zandivar
