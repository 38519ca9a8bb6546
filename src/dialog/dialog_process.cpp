#include "dialog/dialog_process.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/translation.h"

namespace zandivar {
namespace {

// Messages: the child answers ShowModal with 'S', whether Resume was pressed, whether the
// statistics were reset and the settings as text; with 'X' (left) and whether the statistics were
// reset; or with 'N' (no dialog). A child for boxes alone starts with 'R' or 'N'. The parent sends
// 'E' and the text, or 'C' to close; each is answered with 'K', a close once the dialog is off the
// screen. A text is its length and its bytes.
bool WriteAll(int fd, const void* data, size_t size) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    // A peer that is gone is an answer, not a signal that ends this process.
    const ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, void* data, size_t size) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = recv(fd, p, size, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool WriteText(int fd, const std::string& text) {
  const auto size = static_cast<uint32_t>(text.size());
  return WriteAll(fd, &size, sizeof size) && WriteAll(fd, text.data(), text.size());
}

bool ReadText(int fd, std::string& text) {
  uint32_t size = 0;
  if (!ReadAll(fd, &size, sizeof size)) return false;
  text.assign(size, '\0');
  return ReadAll(fd, text.data(), size);
}

// Every setting of the table as a line "name=value".
std::string SettingsText(const GameSettings& s) {
  std::string text;
  for (const SettingRow& row : SettingsTable)
    text += std::string(row.Name) + "=" + row.Text(s) + "\n";
  return text;
}

// The settings of those lines over s (what the dialog was prepared with: the
// window place, which has no control, stays).
GameSettings SettingsFromText(std::string_view text, GameSettings s) {
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    const size_t equals = line.find('=');
    if (const SettingRow* row = FindSetting(line.substr(0, equals));
        row && equals != std::string_view::npos)
      row->SetText(s, line.substr(equals + 1));
  }
  return s;
}

}  // namespace

DialogProcess::DialogProcess(std::function<std::unique_ptr<StartupDialog>()> makeDialog,
                             std::function<void()> whileShown)
    : make_dialog_(std::move(makeDialog)), while_shown_(std::move(whileShown)) {}

DialogProcess::~DialogProcess() {
  Close();
  ReapClosedChild();
}

void DialogProcess::Prepare(const GameSettings& initial, const StartupOffer& offer) {
  initial_ = initial;
  offer_ = offer;
  prepared_ = true;
}

bool DialogProcess::StartChild(bool modal) {
  Close();
  ReapClosedChild();
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  modal_ = modal;
  std::fflush(nullptr);  // nothing buffered is written twice
  child_ = fork();
  if (child_ < 0) {
    close(ends[0]), close(ends[1]);
    return false;
  }
  if (child_ == 0) {
    close(ends[0]);
    RunChild(ends[1]);
  }
  close(ends[1]);
  peer_ = ends[0];
  return true;
}

std::optional<StartupChoices> DialogProcess::ShowModal() {
  if (!StartChild(true))
    throw std::runtime_error(Format(Tr("cannot start the options dialog: %s"), strerror(errno)));
  if (while_shown_) while_shown_();
  char kind = 0;
  if (!ReadAll(peer_, &kind, 1)) {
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
    if (ReadAll(peer_, &reset, 1) && reset && offer_.ResetStatistics) offer_.ResetStatistics();
    return std::nullopt;
  }
  char flags[2] = {};  // Resume pressed, statistics reset
  std::string settings;
  if (kind != 'S' || !ReadAll(peer_, flags, sizeof flags) || !ReadText(peer_, settings)) {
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
  if (WriteAll(peer_, "C", 1)) ReadAll(peer_, &closed, 1);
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
  if (child_ <= 0 && !(StartChild(false) && ReadAll(peer_, &ready, 1) && ready == 'R')) {
    Close();
    std::fprintf(stderr, "zandivar: %s\n", text.c_str());  // no box can be shown
    return;
  }
  char answer = 0;
  if (WriteAll(peer_, "E", 1) && WriteText(peer_, text) && ReadAll(peer_, &answer, 1)) return;
  std::fprintf(stderr, "zandivar: %s\n", text.c_str());  // the box could not be shown
}

void DialogProcess::RunChild(int parent) {
  try {
    ServeParent(parent);
  } catch (...) {
    _exit(1);  // the parent reads the end of the socket
  }
  _exit(0);  // no dialog could be built
}

void DialogProcess::ServeParent(int parent) {
  std::unique_ptr<StartupDialog> dialog = make_dialog_();
  if (!dialog) {
    WriteAll(parent, "N", 1);
    return;
  }
  if (!modal_) {
    WriteAll(parent, "R", 1);
  } else {
    bool statisticsReset = false;
    if (prepared_) {
      // The statistics live in the parent: the reset is sent with the answer.
      StartupOffer offer = offer_;
      offer.ResetStatistics = [&statisticsReset] { statisticsReset = true; };
      dialog->Prepare(initial_, offer);
    }
    const std::optional<StartupChoices> choices = dialog->ShowModal();
    if (!choices) {
      const char reset = statisticsReset ? 1 : 0;
      WriteAll(parent, "X", 1);
      WriteAll(parent, &reset, 1);
    } else {
      const char flags[2] = {choices->ResumeMatch ? '\1' : '\0', statisticsReset ? '\1' : '\0'};
      WriteAll(parent, "S", 1);
      WriteAll(parent, flags, sizeof flags);
      WriteText(parent, SettingsText(choices->Settings));
    }
  }
  for (char command = 0; ReadAll(parent, &command, 1) && command == 'E';) {
    std::string text;
    if (!ReadText(parent, text)) break;
    dialog->ShowError(text);
    WriteAll(parent, "K", 1);
  }
  // Closed, or the parent went away: off the screen first, then the process
  // ends without tearing the toolkit down.
  dialog->Close();
  WriteAll(parent, "K", 1);
  _exit(0);
}

}  // namespace zandivar
