// Entry point of the game. The start-up order lives in the app library; this
// joins it to the GTK options dialog and the SDL platform, and turns the
// program's end into the exit status.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/app_path.h"
#include "app/gtk/frm_startup.h"
#include "app/start_program.h"
#include "launcher/game_platform.h"

namespace {

void ReportFatal(const std::string& text) {
  std::fprintf(stderr, "zandivar: %s\n", text.c_str());
  zandivar::ShowDialogMessage(nullptr, GTK_MESSAGE_ERROR, text, "Zandivar");
}

}  // namespace

int main() {
  using namespace zandivar;
  if (!InitDialogToolkit()) {
    std::fprintf(stderr,
                 "zandivar: no graphical display could be opened. Start the game from a "
                 "desktop session (with DISPLAY set).\n");
    return 1;
  }
  try {
    FrmStartup dialog;
    StartProgram(
        dialog, [&dialog] { return std::make_unique<GamePlatform>(dialog); }, ProgramFolder());
  } catch (const ProgramExit& exit) {
    return exit.Status;
  } catch (const std::exception& error) {
    ReportFatal(StartFailureText(error.what(), Remedy::Reinstall));
  } catch (...) {
    ReportFatal(StartFailureText("An unexpected error occurred.", Remedy::Reinstall));
  }
  return 1;
}
