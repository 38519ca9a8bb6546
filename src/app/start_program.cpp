#include "app/start_program.h"

#include <exception>
#include <iostream>

#include "app/app_path.h"
#include "app/resume_match.h"
#include "app/run_game.h"
#include "app/scaled_unpacking.h"
#include "app/start_choices.h"
#include "app/start_failure.h"
#include "kept/match_keeper.h"
#include "kept/queued_game_files.h"
#include "kept/saved_match.h"
#include "platform/translation.h"
#include "state/game.h"

namespace zandivar {

void StartProgram(StartupDialog& dialog, const PlatformFactory& makePlatform,
                  const std::string& programFolder, GameFiles* files,
                  const StartOverrides& overrides) {
  const std::string appPath = AppPathFromFolder(programFolder);
  NoGameFiles nothingKept;
  GameFiles& kept = files ? *files : nothingKept;
  // Another copy of the game playing holds the saved match: this one leaves it
  // alone and keeps nothing of its own match.
  const bool keepsMatch = kept.HoldMatch();
  GameSettings settings = kept.LoadSettings();
  const std::optional<SavedMatch> saved =
      keepsMatch ? kept.LoadSavedMatch() : std::optional<SavedMatch>();

  StartupOffer offer;
  offer.ResumeDeal = saved ? saved->Deal : 0;
  offer.MatchPlayedElsewhere = !keepsMatch;
  offer.Stats = kept.LoadStatistics();
  offer.ResetStatistics = [&kept] { kept.ChangeStatistics([](Statistics& s) { s = {}; }); };
  std::optional<StartupChoices> choices;
  if (overrides.Play) {
    // No dialog to ask before a left match is given up: it is resumed.
    choices = StartupChoices{settings, saved.has_value()};
    if (!keepsMatch) std::cerr << "zandivar: " << Tr(MatchPlayedElsewhereText) << "\n";
  } else {
    dialog.Prepare(settings, offer);
    choices = dialog.ShowModal();
  }
  if (!choices) throw ProgramExit{0};
  // The window place is not the dialog's: it stays as it was.
  const WindowPlace window = settings.Window;
  settings = choices->Settings;
  settings.Window = window;
  // From here on the files are written beside the game, which goes on.
  QueuedGameFiles queued(kept);
  queued.SaveSettings(settings);
  const bool resume = choices->ResumeMatch && saved;
  if (saved && !resume) {
    // A new match instead of the one left: that one is over, unfinished.
    // Counted against the opponents it was played with.
    queued.ChangeStatistics(
        [strength = saved->Strength](Statistics& s) { RecordMatchGivenUp(s.Against(strength)); });
    queued.DeleteSavedMatch();
  }

  std::unique_ptr<Platform> platform = makePlatform();
  auto game = std::make_unique<Game>(*platform);
  Game& g = *game;
  g.AppPath = appPath;
  // The command line wins for this run only: the settings keep the dialog's choices.
  ApplyStartChoices(g, WithOverrides(settings, overrides));
  if (!g.FullScreen && settings.Window.Known) {
    const WindowPlace& w = settings.Window;
    platform->WindowPlace = Rect{w.X, w.Y, w.X + w.Width, w.Y + w.Height};
  }
  MatchKeeper keeper(queued, keepsMatch);
  g.Observer = &keeper;
  g.RenderScale = ChooseRenderScale(g);
  std::function<void(Game&)> firstDeal;
  if (resume) firstDeal = [&saved](Game& resumed) { ResumeMatch(resumed, *saved); };

  bool dialogClosed = false;
  ResourceUnpacker unpacker(g.AppPath);
  ScaledUnpacking unpacking(g, unpacker, std::cerr);
  try {
    unpacking.Begin();
    RunGame(
        g, unpacking,
        [&] {
          dialog.Close();
          dialogClosed = true;
        },
        firstDeal);
  } catch (const ProgramExit&) {
    unpacking.Abandon();
    g.Observer = nullptr;
    if (dialogClosed) {
      // The game has ended: the window's last place is kept with the settings.
      if (const std::optional<Rect>& r = platform->WindowPlace; r && !g.FullScreen)
        settings.Window = {true, r->Left, r->Top, r->Width(), r->Height()};
      queued.SaveSettings(settings);
    }
    // A start that ends before the assets are in memory (a damaged picture or
    // sound) takes the unpacked tree with it: nothing of it stays on disk.
    RemoveUnpackedResources(g, unpacker);
    throw;
  } catch (const std::exception& error) {
    // Nothing runs beside the message box's process when it forks.
    unpacking.Abandon();
    queued.Flush();
    g.Observer = nullptr;
    RemoveUnpackedResources(g, unpacker);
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
    g.Sys->EndProgram(text);
  }
}

}  // namespace zandivar
