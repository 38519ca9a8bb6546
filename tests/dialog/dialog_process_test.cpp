#include "dialog/dialog_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dialog/dialog_exec.h"
#include "dialog/dialog_server.h"
#include "platform/end_with_parent.h"
#include "platform/quit_signals.h"
#include "support/assets_fixture.h"
#include "support/changed_settings.h"

namespace zandivar {
namespace {

// A dialog in the child that answers with fixed choices and writes each error
// it is asked to show into a file the test reads.
class FixedDialog : public StartupDialog {
 public:
  FixedDialog(std::optional<StartupChoices> answer, std::string errorFile)
      : answer_(answer), error_file_(std::move(errorFile)) {}
  std::optional<StartupChoices> ShowModal() override { return answer_; }
  void Close() override {}
  void ShowError(const std::string& text) override {
    std::ofstream(error_file_, std::ios::app) << getpid() << ":" << text << "\n";
  }

 private:
  std::optional<StartupChoices> answer_;
  std::string error_file_;
};

std::string Read(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A dialog's process started as the command the player starts does, before
// the game: the game's end of the socket and the child.
struct Serving {
  int Peer;
  pid_t Child;
};
Serving StartServing(const std::function<std::unique_ptr<StartupDialog>()>& makeDialog) {
  int ends[2];
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    EndWithParent(parent);
    close(ends[0]);
    ServeDialog(ends[1], makeDialog);
  }
  close(ends[1]);
  return {ends[0], child};
}

void HandOver(const std::string& text) {
  setenv(StartedDialogVariable, text.c_str(), 1);
}
void HandOver(Serving serving) {
  HandOver(std::to_string(serving.Peer) + " " + std::to_string(serving.Child));
}

bool IsOpen(int fd) {
  return fcntl(fd, F_GETFD) >= 0;
}
// Ended and waited for: no longer a child of this process.
bool Gone(pid_t child) {
  return waitpid(child, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

// The dialog the command started is the one shown, and the next child is this
// process's own (whose dialog here says there is no display).
TEST(DialogProcess, AHandedOverDialogIsAdoptedForTheFirstChild) {
  StartupChoices picked;
  picked.Settings.Deck = "Roya2";
  const Serving serving =
      StartServing([&] { return std::make_unique<FixedDialog>(picked, "/dev/null"); });
  HandOver(serving);
  StartedDialog started = TakeStartedDialog();
  EXPECT_EQ(getenv(StartedDialogVariable), nullptr);
  ASSERT_TRUE(started.Started());
  EXPECT_EQ(fcntl(serving.Peer, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);  // not for later children
  {
    DialogProcess dialog([] { return std::unique_ptr<StartupDialog>(); });
    dialog.Adopt(std::move(started));
    const std::optional<StartupChoices> got = dialog.ShowModal();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Settings.Deck, "Roya2");
    dialog.Close();
    DialogProcess again([] { return std::unique_ptr<StartupDialog>(); });
    EXPECT_THROW(again.ShowModal(), DialogUnavailable);
  }
  EXPECT_FALSE(IsOpen(serving.Peer));
  EXPECT_TRUE(Gone(serving.Child));

  // Never asked to show anything, it ends with the game.
  const Serving unused =
      StartServing([&] { return std::make_unique<FixedDialog>(picked, "/dev/null"); });
  HandOver(unused);
  {
    DialogProcess dialog([] { return std::unique_ptr<StartupDialog>(); });
    dialog.Adopt(TakeStartedDialog());
  }
  EXPECT_FALSE(IsOpen(unused.Peer));
  EXPECT_TRUE(Gone(unused.Child));
}

// Anything but a socket and a live child of this process's is ignored: the
// descriptor named is closed (never standard input, output or error), a child
// named is ended, and the game starts its own dialog.
TEST(DialogProcess, ABadHandOverIsIgnored) {
  const auto sleeper = [] {
    const pid_t child = fork();
    if (child == 0)
      for (;;) pause();
    return child;
  };
  const auto socketEnd = [] {
    int ends[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    close(ends[1]);
    return ends[0];
  };
  const auto pipeEnd = [] {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    close(ends[1]);
    return ends[0];
  };
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  siginfo_t info;
  waitid(P_PID, static_cast<id_t>(ended), &info, WEXITED | WNOWAIT);  // ended, not yet waited for
  // What is handed over, the descriptor and the live child it names (-1: none),
  // each to be closed and ended.
  struct Case {
    const char* what;
    std::string text;
    int fd;
    pid_t child;
  };
  const auto both = [](int fd, pid_t child) {
    return std::to_string(fd) + " " + std::to_string(child);
  };
  const int pipeFd = pipeEnd(), trailing = socketEnd(), alone = socketEnd(), notChild = socketEnd(),
            self = socketEnd(), late = socketEnd();
  const pid_t pipeChild = sleeper(), outChild = sleeper(), closedChild = sleeper(),
              trailingChild = sleeper();
  const Case cases[] = {
      {"a pipe", both(pipeFd, pipeChild), pipeFd, pipeChild},
      {"not a child", both(notChild, getppid()), notChild, -1},
      {"this process", both(self, getpid()), self, -1},
      {"a child that ended", both(late, ended), late, -1},
      {"standard output", both(STDOUT_FILENO, outChild), -1, outChild},
      {"no descriptor open", both(1000, closedChild), -1, closedChild},
      {"more after the child", both(trailing, trailingChild) + "x", trailing, -1},
      {"one number", std::to_string(alone), alone, -1},
      {"no numbers", "socket child", -1, -1},
      {"negative and zero", "-4 0", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": \"" + c.text + "\"");
    HandOver(c.text);
    EXPECT_FALSE(TakeStartedDialog().Started());
    EXPECT_EQ(getenv(StartedDialogVariable), nullptr);
    if (c.fd >= 0) {
      EXPECT_FALSE(IsOpen(c.fd));
    }
    if (c.child > 0) {
      EXPECT_TRUE(Gone(c.child));
    }
  }
  EXPECT_TRUE(IsOpen(STDOUT_FILENO));
  EXPECT_TRUE(Gone(ended));
  EXPECT_FALSE(Gone(trailingChild));  // its field was no number: not this process's to end
  kill(trailingChild, SIGKILL);
  waitpid(trailingChild, nullptr, 0);
}

TEST(DialogProcess, TheChoicesAndTheErrorsCrossToTheDialogsOwnProcess) {
  TempFolder folder;
  const std::string errors = folder.Path() + "errors";
  StartupChoices picked;
  picked.Settings.Deck = "Roya2";
  picked.Settings.Windowed = true;
  picked.Settings.SlowAnimation = true;
  DialogProcess dialog([&] { return std::make_unique<FixedDialog>(picked, errors); });
  const std::optional<StartupChoices> got = dialog.ShowModal();
  ASSERT_TRUE(got);
  EXPECT_NE(got->Settings.Deck, "Royal");
  EXPECT_EQ(got->Settings.Deck, "Roya2");
  EXPECT_EQ(got->Settings.RuleVariant, PlayedRuleVariant);
  EXPECT_FALSE(got->Settings.UseVideoMemory);
  EXPECT_TRUE(got->Settings.Windowed);
  EXPECT_TRUE(got->Settings.SlowAnimation);
  // Every setting of the table crosses, whatever its value.
  const GameSettings changed = EverySettingChanged();
  DialogProcess other(
      [&] { return std::make_unique<FixedDialog>(StartupChoices{changed}, errors); });
  const std::optional<StartupChoices> all = other.ShowModal();
  other.Close();
  ASSERT_TRUE(all);
  EXPECT_EQ(all->Settings, changed);

  dialog.ShowError("res117.pak is missing\r\nsecond line");  // returns once shown
  const std::string shown = Read(errors);
  EXPECT_NE(shown.find(":res117.pak is missing\r\nsecond line\n"), std::string::npos) << shown;
  EXPECT_NE(shown.rfind(std::to_string(getpid()) + ":", 0), 0u);  // not shown by this process
  dialog.Close();
  // With the dialog gone a process of its own shows the box.
  dialog.ShowError("after closing");
  EXPECT_NE(Read(errors).find(":after closing\n", shown.size()), std::string::npos);
}

// A dialog that opens as it was prepared, answers with that and, offered a match to
// resume that no other copy plays, Resume, and has its statistics reset (a player who
// pressed Reset).
class PreparedDialog : public FixedDialog {
 public:
  explicit PreparedDialog(bool leave = false)
      : FixedDialog(std::nullopt, "/dev/null"), leave_(leave) {}
  void Prepare(const GameSettings& initial, const StartupOffer& offer) override {
    initial_ = {initial, offer.ResumeDeal == 4 && !offer.MatchPlayedElsewhere};
    if (offer.ResetStatistics) offer.ResetStatistics();
  }
  std::optional<StartupChoices> ShowModal() override {
    if (leave_) return std::nullopt;
    return initial_;
  }

 private:
  bool leave_;
  StartupChoices initial_;
};

TEST(DialogProcess, ThePreparedControlsReachTheChildAndAResetComesBack) {
  GameSettings initial;
  initial.Deck = "Roya2";
  initial.Sound = false;
  initial.SharpTable = false;
  initial.Window = {true, 5, 6, 900, 700};
  bool reset = false;
  StartupOffer offer;
  offer.ResumeDeal = 4;
  offer.ResetStatistics = [&reset] { reset = true; };
  DialogProcess dialog([] { return std::make_unique<PreparedDialog>(); });
  dialog.Prepare(initial, offer);
  const std::optional<StartupChoices> got = dialog.ShowModal();
  dialog.Close();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Settings.Deck, "Roya2");
  EXPECT_FALSE(got->Settings.Sound);
  EXPECT_TRUE(got->Settings.ShowHints);
  EXPECT_TRUE(got->ResumeMatch);
  EXPECT_FALSE(got->Settings.SharpTable);
  EXPECT_EQ(got->Settings, initial);  // the window place too, which has no control
  EXPECT_TRUE(reset);                 // carried out in this process, where the statistics live

  // The match played in another copy reaches the dialog too.
  offer.MatchPlayedElsewhere = true;
  DialogProcess elsewhere([] { return std::make_unique<PreparedDialog>(); });
  elsewhere.Prepare(initial, offer);
  const std::optional<StartupChoices> noResume = elsewhere.ShowModal();
  elsewhere.Close();
  ASSERT_TRUE(noResume);
  EXPECT_FALSE(noResume->ResumeMatch);

  // A reset stands when the player then leaves the dialog.
  reset = false;
  DialogProcess left([] { return std::make_unique<PreparedDialog>(true); });
  left.Prepare(initial, offer);
  EXPECT_FALSE(left.ShowModal());
  left.Close();
  EXPECT_TRUE(reset);
}

// A dialog that answers once a file exists (made by the parent while it is
// up), with slow animation saying whether it came, and notes when it is closed.
class WaitingDialog : public StartupDialog {
 public:
  explicit WaitingDialog(std::string folder) : folder_(std::move(folder)) {}
  std::optional<StartupChoices> ShowModal() override {
    StartupChoices c;
    for (int i = 0; i < 1000 && !c.Settings.SlowAnimation; ++i) {
      c.Settings.SlowAnimation = access((folder_ + "made").c_str(), F_OK) == 0;
      usleep(10000);
    }
    return c;
  }
  void Close() override { std::ofstream(folder_ + "closed") << "off the screen"; }
  void ShowError(const std::string&) override {}

 private:
  std::string folder_;
};

// The game's own work runs while the dialog is up, and Close returns once the
// child has taken the dialog off the screen.
TEST(DialogProcess, WorkRunsWhileTheDialogIsUpAndCloseWaitsForItToGo) {
  TempFolder folder;
  DialogProcess dialog([&] { return std::make_unique<WaitingDialog>(folder.Path()); },
                       [&] { std::ofstream(folder.File("made")) << "made"; });
  const std::optional<StartupChoices> got = dialog.ShowModal();
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->Settings.SlowAnimation);
  dialog.Close();
  EXPECT_EQ(Read(folder.File("closed")), "off the screen");
}

TEST(DialogProcess, LeavingNoDisplayAndADyingDialogAreTold) {
  DialogProcess left([] { return std::make_unique<FixedDialog>(std::nullopt, "/dev/null"); });
  EXPECT_FALSE(left.ShowModal());
  left.Close();

  DialogProcess none([] { return std::unique_ptr<StartupDialog>(); });
  EXPECT_THROW(none.ShowModal(), DialogUnavailable);

  DialogProcess dying([]() -> std::unique_ptr<StartupDialog> { _exit(3); });
  EXPECT_THROW(dying.ShowModal(), std::runtime_error);
}

// A dialog, or a box, that notes its process and sends its parent a signal
// (0: none), as the end of a session or a kill from the terminal would, then
// stays up for ever.
class SignallingDialog : public StartupDialog {
 public:
  SignallingDialog(int signal, std::string pidFile)
      : signal_(signal), pid_file_(std::move(pidFile)) {}
  std::optional<StartupChoices> ShowModal() override { StayUp(); }
  void Close() override {}
  void ShowError(const std::string&) override { StayUp(); }

 private:
  [[noreturn]] void StayUp() {
    std::ofstream(pid_file_) << getpid();
    if (signal_) kill(getppid(), signal_);
    for (;;) pause();
  }
  int signal_;
  std::string pid_file_;
};

// In a process of its own (the quit stays pending): the game waits for the
// dialog, or for a box, when the signal comes. Exits 0 when the wait returned
// as if the player had left, with the child ended.
// Adopted: the dialog's process was started before this one's program, and
// handed over (a dialog of this process's own would not signal).
[[noreturn]] void QuitWhileShown(int signal, bool box, bool adopted, const std::string& pidFile) {
  InstallQuitSignals();
  DialogProcess dialog(
      [&] { return std::make_unique<SignallingDialog>(adopted ? 0 : signal, pidFile); });
  if (adopted) {
    HandOver(StartServing([&] { return std::make_unique<SignallingDialog>(signal, pidFile); }));
    dialog.Adopt(TakeStartedDialog());
  }
  bool left = true;
  if (box)
    dialog.ShowError("the game could not start");
  else
    left = !dialog.ShowModal();
  const pid_t child = std::stoi(Read(pidFile));
  _exit(left && QuitPending() && kill(child, 0) != 0 ? 0 : 1);
}

TEST(DialogProcess, AQuitSignalEndsTheDialogOrTheBoxWithItsProcess) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    for (const bool box : {false, true}) {
      for (const bool adopted : {false, true}) {
        SCOPED_TRACE(std::string(strsignal(signal)) + (box ? ", a box" : ", the dialog") +
                     (adopted ? ", adopted" : ""));
        TempFolder folder;
        EXPECT_EXIT(QuitWhileShown(signal, box, adopted, folder.File("child")),
                    testing::ExitedWithCode(0), "");
      }
    }
  }
}

// In a process of its own: a game showing its dialog is killed outright;
// exits 0 once the dialog's process has ended too (it is this process's to
// wait for, as the orphan's reaper).
[[noreturn]] void KillTheGameUnderItsDialog(const std::string& pidFile) {
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t game = fork();
  if (game == 0) {
    DialogProcess dialog([&] { return std::make_unique<SignallingDialog>(0, pidFile); });
    dialog.ShowModal();
    _exit(3);
  }
  for (int i = 0; i < 1000 && Read(pidFile).empty(); ++i) usleep(10000);
  const pid_t child = std::stoi("0" + Read(pidFile));
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);
  for (int i = 0; i < 1000; ++i) {
    if (waitpid(child, nullptr, WNOHANG) == child) _exit(0);
    usleep(10000);
  }
  kill(child, SIGKILL);
  _exit(1);
}

TEST(DialogProcess, TheDialogsProcessNeverOutlivesTheGame) {
  TempFolder folder;
  EXPECT_EXIT(KillTheGameUnderItsDialog(folder.File("child")), testing::ExitedWithCode(0), "");
}

// The game's way: the dialog's own program, given the prepared controls over
// the socket. Without a display it answers that it has none; a program that
// is not there is a dialog that died.
TEST(DialogProcess, TheDialogsOwnProgramAnswersAndAMissingOneIsTold) {
  const std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  setenv("DISPLAY", "", 1);
  StartupOffer offer;
  offer.ResumeDeal = 3;
  offer.Stats.MatchesPlayed = 2;
  DialogProcess program(
      DialogProgram{std::string(ZANDIVAR_BINARY_DIR) + "/zandivar-dialog", "/", "/"});
  program.Prepare(EverySettingChanged(), offer);
  EXPECT_THROW(program.ShowModal(), DialogUnavailable);
  DialogProcess missing(DialogProgram{"/nonexistent/zandivar-dialog", "/", "/"});
  EXPECT_THROW(missing.ShowModal(), std::runtime_error);
  setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
}  // namespace zandivar
