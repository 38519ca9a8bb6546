// The options dialog's own program, started by the game (dialog/dialog_process.h)
// with its end of a socket, the game's data folder and the folder of its
// catalogues: the one process of the game that loads GTK.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_language.h"
#include "dialog/dialog_server.h"
#include "dialog/gtk/frm_startup.h"
#include "dialog/gtk/window_icon.h"

int main(int argc, char** argv) {
  using namespace zandivar;
  char* end = nullptr;
  const long socket = argc == 4 ? std::strtol(argv[1], &end, 10) : -1;
  if (socket < 0 || !end || *end) {
    std::fputs("zandivar-dialog is started by zandivar, not on its own.\n", stderr);
    return 2;
  }
  const std::string dataFolder = argv[2];
  // The game's language, as the game took it (the locale's character type C).
  TakeLanguageFromEnvironment();
  KeepCharacterTypeC();
  BindCatalogues(argv[3]);
  ServeDialog(static_cast<int>(socket), [&dataFolder]() -> std::unique_ptr<StartupDialog> {
    if (!InitDialogToolkit()) return nullptr;
    SetDefaultWindowIcon(dataFolder);
    return std::make_unique<FrmStartup>();
  });
}
