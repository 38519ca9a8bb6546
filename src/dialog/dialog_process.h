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

// Runs the options dialog in a short-lived process of its own, so the game's
// process never loads the dialog's toolkit: its libraries, caches and X
// connection go with that process when the game takes over. ShowModal forks;
// the child builds the dialog with makeDialog (null: no display), prepares it
// as the parent was asked to, shows it and sends the choices back over a
// socket, then carries out Close and ShowError for the parent until it is told
// to close. A ShowError with no dialog up forks a child for the box alone.
class DialogProcess final : public StartupDialog {
 public:
  // whileShown, when set, runs in this process once the child is started and
  // before its answer is awaited: work for the game that shows nothing.
  explicit DialogProcess(std::function<std::unique_ptr<StartupDialog>()> makeDialog,
                         std::function<void()> whileShown = {});
  ~DialogProcess() override;
  DialogProcess(const DialogProcess&) = delete;
  DialogProcess& operator=(const DialogProcess&) = delete;

  // Kept for the child, which prepares the dialog with them; a reset of the
  // statistics in the child is carried out here when ShowModal returns.
  void Prepare(const GameSettings& initial, const StartupOffer& offer) override;
  // Throws DialogUnavailable when the child could not build the dialog, and
  // std::runtime_error when the child could not be started or died.
  std::optional<StartupChoices> ShowModal() override;
  // Returns once the child has taken its windows off the screen; the child
  // then ends on its own.
  void Close() override;
  // Shown by the child, modally: returns once the player has closed the box.
  void ShowError(const std::string& text) override;

 private:
  // Forks the child; false when it could not be started.
  bool StartChild(bool modal);
  [[noreturn]] void RunChild(int parent);
  void ServeParent(int parent);
  // Waits for a closed child that had not ended yet.
  void ReapClosedChild();

  std::function<std::unique_ptr<StartupDialog>()> make_dialog_;
  std::function<void()> while_shown_;
  GameSettings initial_;
  StartupOffer offer_;
  bool prepared_ = false;
  bool modal_ = false;  // the child shows the dialog (else only boxes)
  pid_t child_ = -1;
  pid_t closed_child_ = -1;  // told to close, perhaps not yet ended
  int peer_ = -1;            // the socket to the child
};

}  // namespace zandivar
