#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/startup_dialog.h"

namespace zandivar {

// The options dialog could not be shown at all (no graphical display).
struct DialogUnavailable : std::runtime_error {
  DialogUnavailable() : std::runtime_error("the options dialog cannot be shown") {}
};

// The dialog's own program and what it is given: its path, the game's data
// folder (for the window icon) and the folder of the game's catalogues.
struct DialogProgram {
  std::string Path;
  std::string DataFolder;
  std::string LocaleFolder;
};

// A dialog's program already started for the game, before the game was
// loaded (launcher/front_main.cpp): the game's end of its socket and the
// child, both owned. Unused, its socket is closed (the child then ends) and
// the child waited for.
class StartedDialog {
 public:
  StartedDialog() = default;
  StartedDialog(int peer, pid_t child) : peer_(peer), child_(child) {}
  ~StartedDialog();
  StartedDialog(StartedDialog&& other) noexcept;
  StartedDialog& operator=(StartedDialog&& other) noexcept;

  bool Started() const { return child_ > 0; }
  // Hands over the socket and the child (Started is false after).
  void Release(int& peer, pid_t& child);

 private:
  int peer_ = -1;
  pid_t child_ = -1;
};

// The dialog handed over in StartedDialogVariable (dialog/dialog_exec.h),
// which is removed from the environment. Taken only when the descriptor is a
// socket and the process a live child of this one; anything else is ignored
// (a descriptor named is closed, a child named is ended) and none is returned.
StartedDialog TakeStartedDialog();

// Runs the options dialog in a short-lived process of its own, so the game's
// process never loads the dialog's toolkit: its libraries, caches and X
// connection stay in that process. ShowModal starts the child, which builds
// the dialog, prepares it as this side was asked to, shows it and sends the
// choices back over a socket, then carries out Close and ShowError until it is
// told to close (dialog_server.h). A ShowError with no dialog up starts a
// child for the box alone. Every wait for the child also ends on a quit
// signal (platform/quit_signals.h): the child is ended and the call returns as
// if the player had left the dialog or closed the box. A child never outlives
// this process.
class DialogProcess final : public StartupDialog {
 public:
  // The child runs the dialog's own program, which links the toolkit; the
  // game's program does not. whileShown, when set, runs in this process once
  // the child is started and before its answer is awaited: work for the game
  // that shows nothing.
  explicit DialogProcess(DialogProgram program, std::function<void()> whileShown = {});
  // The child is a fork of this process that builds the dialog with
  // makeDialog (null: no display).
  explicit DialogProcess(std::function<std::unique_ptr<StartupDialog>()> makeDialog,
                         std::function<void()> whileShown = {});
  ~DialogProcess() override;
  DialogProcess(const DialogProcess&) = delete;
  DialogProcess& operator=(const DialogProcess&) = delete;

  // Kept for the child, which prepares the dialog with them; a reset of the
  // statistics in the child is carried out here when ShowModal returns.
  void Prepare(const GameSettings& initial, const StartupOffer& offer) override;
  // Throws DialogUnavailable when the child could not build the dialog, and
  // std::runtime_error when the child could not be started or died. Empty,
  // as for Exit, on a quit signal.
  std::optional<StartupChoices> ShowModal() override;
  // Returns once the child has taken its windows off the screen; the child
  // then ends on its own.
  void Close() override;
  // Shown by the child, modally: returns once the player has closed the box.
  void ShowError(const std::string& text) override;
  // The first child this needs (for the dialog or a box) is started instead.
  void Adopt(StartedDialog started);

 private:
  // Starts the child (or takes the adopted one) and tells it what to show;
  // false when it could not be started.
  bool StartChild(bool modal);
  // Forks the child with its socket; false when it could not be started.
  bool ForkChild();
  // Waits for the child's next message; on a quit signal ends the child
  // instead and returns false.
  bool Await();
  // Waits for a closed child that had not ended yet.
  void ReapClosedChild();

  // Runs in the forked child with its end of the socket; never returns.
  std::function<void(int)> run_child_;
  std::function<void()> while_shown_;
  GameSettings initial_;
  StartupOffer offer_;
  bool prepared_ = false;
  pid_t child_ = -1;
  pid_t closed_child_ = -1;  // told to close, perhaps not yet ended
  int peer_ = -1;            // the socket to the child
  StartedDialog adopted_;    // not yet asked to show anything
};

}  // namespace zandivar
