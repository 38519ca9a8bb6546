#pragma once

#include <cstddef>

namespace zandivar {

// The environment variable in which the command the player starts
// (launcher/front_main.cpp) hands the game a dialog's program it has already
// started: "FD PID", the game's end of the socket and the child's process id.
inline constexpr const char* StartedDialogVariable = "ZANDIVAR_STARTED_DIALOG";

// Runs the dialog's program in a child with its end of the socket, as socket 3,
// and the game's data and locale folders. Only async-signal-safe calls (the
// game may have threads by the time a box is shown) and the C library alone
// (the command the player starts calls it too). On failure writes failure to
// standard error and ends with 127: the parent reads the end of the socket.
[[noreturn]] void ExecDialogProgram(int socket, const char* path, const char* dataFolder,
                                    const char* localeFolder, const char* failure,
                                    std::size_t failureSize);

}  // namespace zandivar
