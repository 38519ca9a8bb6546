#include "app/start_program.h"

#include <exception>

#include "app/app_path.h"
#include "app/run_game.h"
#include "app/start_choices.h"
#include "app/start_failure.h"
#include "app/unpack_resources.h"
#include "state/game.h"

namespace zandivar {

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

  bool dialogClosed = false;
  try {
    UnpackResources(g);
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
    const auto* known = dynamic_cast<const UnpackError*>(&error);
    const std::string text =
        StartFailureText(error.what(), known ? known->remedy() : Remedy::Reinstall);
    if (!dialogClosed) {
      dialog.ShowError(text);
      dialog.Close();
      throw ProgramExit{1};
    }
    g.Sys->ExitDX(text);
  }
}

}  // namespace zandivar
