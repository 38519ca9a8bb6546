#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kept/game_settings.h"
#include "kept/statistics.h"
#include "platform/translation.h"

namespace zandivar {

// What the options dialog returns when Start or Resume is pressed.
struct StartupChoices {
  GameSettings Settings;     // as its controls stand
  bool ResumeMatch = false;  // the Resume button was pressed rather than Start
};

// What the dialog offers beside the settings: a match to resume (its deal, 0
// for none; none while another copy of the game plays, which the dialog then
// says) and the statistics, with the way to reset them.
struct StartupOffer {
  int ResumeDeal = 0;
  bool MatchPlayedElsewhere = false;
  Statistics Stats;
  std::function<void()> ResetStatistics;
};

// Said by the options dialog (or, with no dialog, on standard error) while
// another copy of the game holds the saved match.
inline constexpr const char* MatchPlayedElsewhereText = TrNoop(
    "Another copy of Zandivar is playing the match you left. A match you start here is "
    "not kept when you leave it; to go on with the one you left, use the other copy.");

// The options dialog as the start-up sees it. The launcher gives the GTK
// dialog, run in a process of its own (dialog/); tests use a scripted one.
class StartupDialog {
 public:
  virtual ~StartupDialog() = default;
  // Before ShowModal: the settings its controls open with (the last run's), and the offer.
  virtual void Prepare(const GameSettings& /*initial*/, const StartupOffer& /*offer*/) {}
  // Shows the dialog modally. Empty when the player left it (Exit or the close box).
  virtual std::optional<StartupChoices> ShowModal() = 0;
  // Takes the dialog off the screen for good once the game takes over.
  virtual void Close() = 0;
  // Reports a failure that happens before the game window exists.
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace zandivar
