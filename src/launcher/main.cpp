// Entry point of the game's program (started by the `zandivar` command,
// front_main.cpp). The start-up order lives in the app library; this joins it
// to the command line, the options dialog (GTK, in a program of its own) and
// the SDL platform, and turns the program's end into the exit status.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_path.h"
#include "app/game_language.h"
#include "app/heap_use.h"
#include "app/start_choices.h"
#include "app/start_program.h"
#include "dialog/dialog_process.h"
#include "kept/key_file_game_files.h"
#include "launcher/command_line.h"
#include "launcher/game_platform.h"
#include "platform/quit_signals.h"
#include "platform/translation.h"

#ifndef ZANDIVAR_VERSION
#error "the build defines the program's version"
#endif

namespace {

constexpr const char* kNoDisplayText = zandivar::TrNoop(
    "no graphical display could be opened. Start the game from a desktop session (with "
    "DISPLAY set).");

void SayNoDisplay() {
  std::fprintf(stderr, "zandivar: %s\n", zandivar::Tr(kNoDisplayText));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zandivar;
  ShareOneHeap();
  // The dialog's program the command started already, if it did: owned from
  // here on, so that every way out ends it.
  StartedDialog started = TakeStartedDialog();
  // The player's language before any text: the catalogues beside the program
  // (a build tree, an unpacked folder) or installed.
  TakeLanguageFromEnvironment();
  BindCatalogues(LocaleFolderFor(ProgramFolder()));
  // The command line first: help, version and usage errors need no display.
  const CommandLine command =
      ParseCommandLine(std::vector<std::string>(argv, argv + argc), ZANDIVAR_VERSION);
  if (command.ExitStatus) {
    std::fputs(command.StandardOutput.c_str(), stdout);
    std::fputs(command.StandardError.c_str(), stderr);
    return *command.ExitStatus;
  }
  KeepCharacterTypeC();
  // The dialog and the window both need an X display (the dialog's toolkit is
  // held to X11): without one, say so before anything starts.
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    SayNoDisplay();
    return 1;
  }
  // From here on SIGTERM, SIGINT and SIGHUP end the game as a quit does.
  InstallQuitSignals();
  const std::string dataFolder = DataFolderFor(ProgramFolder(), PakFileName);
  // The dialog and every message box run in a program of their own: the game
  // never loads GTK. While the player looks at the dialog, the game connects to
  // the display and opens its window hidden, so that it shows sooner after Start.
  DialogProcess dialog(
      DialogProgram{DialogProgramFor(ProgramFolder()), dataFolder,
                    LocaleFolderFor(ProgramFolder())},
      [&dataFolder] { SdlPlatform::PrepareDisplay(dataFolder + WindowIconFileName); });
  dialog.Adopt(std::move(started));
  // The box also says it on standard error.
  auto fatal = [&dialog](const std::string& text) { dialog.ShowError(text); };
  try {
    KeyFileGameFiles files(KeyFileGameFiles::UserConfigFolder(), KeyFileGameFiles::UserDataFolder(),
                           std::cerr);
    StartProgram(
        dialog, [&] { return std::make_unique<GamePlatform>(dialog, dataFolder); }, dataFolder,
        &files, command.Overrides);
  } catch (const DialogUnavailable&) {
    SayNoDisplay();
    return 1;
  } catch (const ProgramExit& exit) {
    return exit.Status;
  } catch (const std::exception& error) {
    fatal(StartFailureText(error.what(), Remedy::Reinstall));
  } catch (...) {
    fatal(StartFailureText(Tr("An unexpected error occurred."), Remedy::Reinstall));
  }
  return 1;
}
