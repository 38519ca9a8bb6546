#include "app/start_program.h"

#include <exception>
#include <iostream>

#include "app/app_path.h"
#include "app/run_game.h"
#include "app/scaled_resources.h"
#include "app/start_choices.h"
#include "app/unpack_resources.h"
#include "state/game.h"

namespace zandivar {

std::string StartFailureText(const std::string& detail) {
  return "Zandivar could not start.\r\n\r\n" + detail +
         "\r\n\r\nCheck that the game files are complete and that there is free disk space, "
         "or reinstall the game.";
}

void StartProgram(StartupDialog& dialog, const PlatformFactory& makePlatform,
                  const std::string& programFolder) {
  const std::string appPath = AppPathFromFolder(programFolder);
  const std::optional<StartupChoices> choices = dialog.ShowModal();
  if (!choices) throw ProgramExit{0};

  std::unique_ptr<Platform> platform = makePlatform();
  auto game = std::make_unique<Game>(*platform);
  Game& g = *game;
  g.AppPath = appPath;
  ApplyStartChoices(g, *choices);
  g.RenderScale = ChooseRenderScale(g);

  bool dialogClosed = false;
  try {
    UnpackScaledResources(g, std::cerr);
    RunGame(g, [&] {
      dialog.Close();
      dialogClosed = true;
    });
  } catch (const ProgramExit&) {
    // A start that ends before the assets are in memory (a damaged picture or
    // sound) takes the unpacked tree with it: the next start would take it as
    // complete and fail the same way even after the archive is replaced.
    RemoveUnpackedResources(g);
    throw;
  } catch (const std::exception& error) {
    RemoveUnpackedResources(g);
    // Nothing below reports file errors itself: end the program the platform's
    // way, with a message the player can act on.
    const std::string text = StartFailureText(error.what());
    if (!dialogClosed) {
      dialog.ShowError(text);
      dialog.Close();
      throw ProgramExit{1};
    }
    g.Sys->ExitDX(text);
  }
}

}  // namespace zandivar
