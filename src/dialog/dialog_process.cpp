#include "dialog/dialog_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "dialog/dialog_exec.h"
#include "dialog/dialog_server.h"
#include "dialog/dialog_wire.h"
#include "platform/end_with_parent.h"
#include "platform/quit_signals.h"
#include "platform/translation.h"

namespace zandivar {
namespace {

// Waits until the child has something to say (or has gone); false when a
// quit signal came first.
bool AwaitPeer(int fd) {
  pollfd fds[2] = {{fd, POLLIN, 0}, {QuitSignalFd(), POLLIN, 0}};
  for (;;) {
    if (QuitPending()) return false;
    if (::poll(fds, 2, -1) > 0 && fds[0].revents != 0 && !QuitPending()) return true;
  }
}

// A positive whole decimal number that fits an int, else -1.
long PositiveNumber(const std::string& text) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  const long value = std::strtol(text.c_str(), nullptr, 10);
  return value > 0 && value <= INT_MAX ? value : -1;
}

}  // namespace

StartedDialog::~StartedDialog() {
  if (peer_ >= 0) close(peer_);  // the child ends on the socket's end
  if (child_ > 0)
    while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

StartedDialog::StartedDialog(StartedDialog&& other) noexcept
    : peer_(std::exchange(other.peer_, -1)), child_(std::exchange(other.child_, -1)) {}

StartedDialog& StartedDialog::operator=(StartedDialog&& other) noexcept {
  if (this != &other) {
    StartedDialog old(std::move(*this));
    peer_ = std::exchange(other.peer_, -1);
    child_ = std::exchange(other.child_, -1);
  }
  return *this;
}

void StartedDialog::Release(int& peer, pid_t& child) {
  peer = std::exchange(peer_, -1);
  child = std::exchange(child_, -1);
}

StartedDialog TakeStartedDialog() {
  const char* value = std::getenv(StartedDialogVariable);
  if (!value) return {};
  const std::string text = value;
  unsetenv(StartedDialogVariable);  // not for the programs the game starts
  // Each field stands on its own: a descriptor named is this process's to close.
  const size_t space = text.find(' ');
  long fd = PositiveNumber(text.substr(0, space));
  const long pid = space == std::string::npos ? -1 : PositiveNumber(text.substr(space + 1));
  if (fd <= STDERR_FILENO) fd = -1;  // standard input, output and error are never taken
  struct stat info {};
  const bool socket = fd >= 0 && fstat(static_cast<int>(fd), &info) == 0 && S_ISSOCK(info.st_mode);
  // 0 only for a child of this process's that runs (one that has ended is reaped).
  const bool child = pid > 0 && waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) == 0;
  if (socket && child && fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC) == 0)
    return StartedDialog(static_cast<int>(fd), static_cast<pid_t>(pid));
  if (fd >= 0) close(static_cast<int>(fd));
  if (child) {
    kill(static_cast<pid_t>(pid), SIGTERM);
    while (waitpid(static_cast<pid_t>(pid), nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  return {};
}

DialogProcess::DialogProcess(DialogProgram program, std::function<void()> whileShown)
    : while_shown_(std::move(whileShown)) {
  std::string failure = "zandivar: cannot start " + program.Path + "\n";
  run_child_ = [program = std::move(program), failure = std::move(failure)](int socket) {
    ExecDialogProgram(socket, program.Path.c_str(), program.DataFolder.c_str(),
                      program.LocaleFolder.c_str(), failure.c_str(), failure.size());
  };
}

DialogProcess::DialogProcess(std::function<std::unique_ptr<StartupDialog>()> makeDialog,
                             std::function<void()> whileShown)
    : while_shown_(std::move(whileShown)) {
  run_child_ = [makeDialog = std::move(makeDialog)](int socket) {
    try {
      ServeDialog(socket, makeDialog);
    } catch (...) {
      _exit(1);  // the parent reads the end of the socket
    }
  };
}

DialogProcess::~DialogProcess() {
  Close();
  ReapClosedChild();
}

void DialogProcess::Prepare(const GameSettings& initial, const StartupOffer& offer) {
  initial_ = initial;
  offer_ = offer;
  prepared_ = true;
}

bool DialogProcess::ForkChild() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t parent = getpid();
  child_ = fork();
  if (child_ < 0) {
    close(ends[0]), close(ends[1]);
    return false;
  }
  if (child_ == 0) {
    EndWithParent(parent);
    close(ends[0]);
    run_child_(ends[1]);
    _exit(1);
  }
  close(ends[1]);
  peer_ = ends[0];
  return true;
}

bool DialogProcess::StartChild(bool modal) {
  Close();
  ReapClosedChild();
  if (adopted_.Started())
    adopted_.Release(peer_, child_);
  else if (!ForkChild())
    return false;
  const char mode = modal ? 'M' : 'B';
  const char prepared = modal && prepared_ ? 1 : 0;
  if (SendAll(peer_, &mode, 1) && (!modal || SendAll(peer_, &prepared, 1)) &&
      (!prepared || SendPrepared(peer_, initial_, offer_)))
    return true;
  Close();
  return false;
}

void DialogProcess::Adopt(StartedDialog started) {
  adopted_ = std::move(started);
}

std::optional<StartupChoices> DialogProcess::ShowModal() {
  if (QuitPending()) return std::nullopt;
  if (!StartChild(true))
    throw std::runtime_error(Format(Tr("cannot start the options dialog: %s"), strerror(errno)));
  if (while_shown_) while_shown_();
  // A quit signal while the dialog is up ends it as leaving it would.
  if (!Await()) return std::nullopt;
  char kind = 0;
  if (!ReceiveAll(peer_, &kind, 1)) {
    Close();
    throw std::runtime_error(Tr("the options dialog ended unexpectedly"));
  }
  if (kind == 'N') {
    Close();
    throw DialogUnavailable();
  }
  if (kind == 'X') {
    // Left, perhaps after a reset of the statistics, which stands.
    char reset = 0;
    if (ReceiveAll(peer_, &reset, 1) && reset && offer_.ResetStatistics) offer_.ResetStatistics();
    return std::nullopt;
  }
  char flags[2] = {};  // Resume pressed, statistics reset
  std::string settings;
  if (kind != 'S' || !ReceiveAll(peer_, flags, sizeof flags) || !ReceiveText(peer_, settings)) {
    Close();
    throw std::runtime_error(Tr("the options dialog ended unexpectedly"));
  }
  if (flags[1] && offer_.ResetStatistics) offer_.ResetStatistics();
  return StartupChoices{SettingsFromText(settings, initial_), flags[0] != 0};
}

void DialogProcess::Close() {
  if (child_ <= 0) return;
  // The answer comes once the dialog is off the screen, so it is gone before
  // the game window opens; a child that is gone answers with the socket's end.
  // Its exit is not waited for: taking a toolkit's process down takes a while.
  char closed = 0;
  if (SendAll(peer_, "C", 1) && Await()) ReceiveAll(peer_, &closed, 1);
  if (child_ <= 0) return;  // ended by a quit signal
  close(peer_);
  peer_ = -1;
  closed_child_ = child_;
  child_ = -1;
  if (waitpid(closed_child_, nullptr, WNOHANG) == closed_child_) closed_child_ = -1;
}

void DialogProcess::ReapClosedChild() {
  if (closed_child_ <= 0) return;
  while (waitpid(closed_child_, nullptr, 0) < 0 && errno == EINTR) {
  }
  closed_child_ = -1;
}

void DialogProcess::ShowError(const std::string& text) {
  char ready = 0;
  if (QuitPending() || (child_ <= 0 && !(StartChild(false) && Await() &&
                                         ReceiveAll(peer_, &ready, 1) && ready == 'R'))) {
    Close();
    std::fprintf(stderr, "zandivar: %s\n", text.c_str());  // no box can be shown, or a quit came
    return;
  }
  const bool sent = SendAll(peer_, "E", 1) && SendText(peer_, text);
  // A quit signal takes the box off the screen at once (the child has told the
  // text on standard error), and the game ends as it would have.
  char answer = 0;
  if (sent && (!Await() || ReceiveAll(peer_, &answer, 1))) return;
  std::fprintf(stderr, "zandivar: %s\n", text.c_str());  // the box could not be shown
}

bool DialogProcess::Await() {
  if (AwaitPeer(peer_)) return true;
  // A quit: the child goes now, whatever it is showing.
  kill(child_, SIGTERM);
  close(peer_);
  peer_ = -1;
  while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
  return false;
}

}  // namespace zandivar
