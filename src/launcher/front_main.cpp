// The command the player starts. It links the C library alone, so it is
// running as soon as it is executed; the game's own program (SDL, GLib, the
// C++ library) takes milliseconds to load. A plain start on a display (no
// argument) therefore starts the options dialog's program first, exactly as
// the game would, and then the game's, which adopts the dialog
// (dialog/dialog_process.h): the two load at once. Any argument, or no
// display, and the game's program is started alone with the same arguments.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/program_folders.h"
#include "dialog/dialog_exec.h"
#include "platform/end_with_parent.h"
#include "resources/pak_archive_format.h"

namespace {

using namespace zandivar;

// Starts the dialog's program as the game's DialogProcess would and tells
// the game where it is; on any failure the game starts its own.
void StartDialog(const char* gameFolder) {
  char dialog[ProgramPathCapacity], data[ProgramPathCapacity], locale[ProgramPathCapacity],
      failure[ProgramPathCapacity + 32];
  if (!FindProgram(gameFolder, DialogProgramName, dialog, sizeof dialog) ||
      !FindDataFolder(gameFolder, kPakFileName, data, sizeof data) ||
      !FindLocaleFolder(gameFolder, locale, sizeof locale))
    return;
  const int length = snprintf(failure, sizeof failure, "zandivar: cannot start %s\n", dialog);
  if (length < 0 || static_cast<size_t>(length) >= sizeof failure) return;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    EndWithParent(parent);
    close(ends[0]);
    ExecDialogProgram(ends[1], dialog, data, locale, failure, static_cast<size_t>(length));
  }
  close(ends[1]);
  char handed[48];
  if (child < 0 || fcntl(ends[0], F_SETFD, 0) != 0 ||
      snprintf(handed, sizeof handed, "%d %d", ends[0], static_cast<int>(child)) <= 0 ||
      setenv(StartedDialogVariable, handed, 1) != 0)
    close(ends[0]);  // a child started ends on the socket's end; the game has no use for it
}

}  // namespace

int main(int argc, char** argv) {
  unsetenv(StartedDialogVariable);  // only ever what this start hands over
  char folder[ProgramPathCapacity], game[ProgramPathCapacity], gameFolder[ProgramPathCapacity];
  const bool found = FindProgramFolder(folder, sizeof folder) &&
                     FindProgram(folder, GameProgramName, game, sizeof game);
  if (!found) strcpy(game, GameProgramName);  // a path too long: the start fails and says so
  const char* display = getenv("DISPLAY");
  if (found && argc == 1 && display && *display) {
    strcpy(gameFolder, game);
    *(strrchr(gameFolder, '/') + 1) = '\0';
    StartDialog(gameFolder);
  }
  execv(game, argv);
  // As when the game cannot start the dialog's program (dialog/dialog_exec.h).
  fprintf(stderr, "zandivar: cannot start %s: %s\n", game, strerror(errno));
  return 127;
}
