#include "dialog/dialog_exec.h"

#include <fcntl.h>
#include <unistd.h>

namespace zandivar {
namespace {

// The child's socket in the dialog's program.
constexpr int kProgramSocket = 3;

}  // namespace

void ExecDialogProgram(int socket, const char* path, const char* dataFolder,
                       const char* localeFolder, const char* failure, std::size_t failureSize) {
  if (socket == kProgramSocket)
    fcntl(socket, F_SETFD, 0);
  else
    dup2(socket, kProgramSocket);  // open across exec, unlike the pair's ends
  const char* const args[] = {path, "3", dataFolder, localeFolder, nullptr};
  execv(path, const_cast<char* const*>(args));
  if (write(STDERR_FILENO, failure, failureSize) < 0) {
  }
  _exit(127);
}

}  // namespace zandivar
