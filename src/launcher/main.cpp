// Entry point of the game. The start-up order lives in the app library; this
// joins it to the command line, the GTK options dialog and the SDL platform,
// and turns the program's end into the exit status.
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_path.h"
#include "app/glib/command_line.h"
#include "app/glib/key_file_game_files.h"
#include "app/gtk/frm_startup.h"
#include "app/gtk/window_icon.h"
#include "app/start_choices.h"
#include "app/start_program.h"
#include "launcher/game_platform.h"

#ifndef ZANDIVAR_VERSION
#error "the build defines the program's version"
#endif

namespace {

void ReportFatal(const std::string& text) {
  std::fprintf(stderr, "zandivar: %s\n", text.c_str());
  zandivar::ShowDialogMessage(nullptr, GTK_MESSAGE_ERROR, text, "Zandivar");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zandivar;
  // The command line first: help, version and usage errors need no display.
  const CommandLine command =
      ParseCommandLine(std::vector<std::string>(argv, argv + argc), ZANDIVAR_VERSION);
  if (command.ExitStatus) {
    std::fputs(command.StandardOutput.c_str(), stdout);
    std::fputs(command.StandardError.c_str(), stderr);
    return *command.ExitStatus;
  }
  if (!InitDialogToolkit()) {
    std::fprintf(stderr,
                 "zandivar: no graphical display could be opened. Start the game from a "
                 "desktop session (with DISPLAY set).\n");
    return 1;
  }
  const std::string dataFolder = DataFolderFor(ProgramFolder(), PakFileName);
  SetDefaultWindowIcon(dataFolder);
  try {
    FrmStartup dialog;
    KeyFileGameFiles files(KeyFileGameFiles::UserConfigFolder(), KeyFileGameFiles::UserDataFolder(),
                           std::cerr);
    StartProgram(
        dialog, [&] { return std::make_unique<GamePlatform>(dialog, dataFolder); }, dataFolder,
        &files, command.Overrides);
  } catch (const ProgramExit& exit) {
    return exit.Status;
  } catch (const std::exception& error) {
    ReportFatal(StartFailureText(error.what(), Remedy::Reinstall));
  } catch (...) {
    ReportFatal(StartFailureText("An unexpected error occurred.", Remedy::Reinstall));
  }
  return 1;
}
