// Entry point of the game. The start-up order lives in the app library; this
// joins it to the GTK options dialog and the SDL platform, and turns the
// program's end into the exit status.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/app_path.h"
#include "app/dialog_process.h"
#include "app/gtk/frm_startup.h"
#include "app/start_program.h"
#include "launcher/game_platform.h"

namespace {

void ReportFatal(const std::string& text) {
  std::fprintf(stderr, "zandivar: %s\n", text.c_str());
  if (zandivar::InitDialogToolkit())
    zandivar::ShowDialogMessage(nullptr, GTK_MESSAGE_ERROR, text, "Zandivar");
}

}  // namespace

int main() {
  using namespace zandivar;
  // The dialog runs in a process of its own: the game never loads GTK.
  DialogProcess dialog([]() -> std::unique_ptr<StartupDialog> {
    if (!InitDialogToolkit()) return nullptr;
    return std::make_unique<FrmStartup>();
  });
  try {
    StartProgram(
        dialog, [&dialog] { return std::make_unique<GamePlatform>(dialog); }, ProgramFolder());
  } catch (const DialogUnavailable&) {
    std::fprintf(stderr,
                 "zandivar: no graphical display could be opened. Start the game from a "
                 "desktop session (with DISPLAY set).\n");
    return 1;
  } catch (const ProgramExit& exit) {
    return exit.Status;
  } catch (const std::exception& error) {
    ReportFatal(StartFailureText(error.what()));
  } catch (...) {
    ReportFatal(StartFailureText("An unexpected error occurred."));
  }
  return 1;
}
