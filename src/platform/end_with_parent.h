#pragma once

#include <sys/types.h>

namespace zandivar {

// The first call in a child process of the game's (the options dialog, a
// message box): the child never outlives parent, and a quit signal meant for
// the game (a terminal's Ctrl-C or hang-up reaches the whole process group)
// is left to the game, which then ends the child itself. Async-signal-safe,
// and on the C library alone (the command the player starts calls it too).
void EndWithParent(pid_t parent);

}  // namespace zandivar
