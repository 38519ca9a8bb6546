#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kept/game_settings.h"
#include "kept/statistics.h"

namespace zandivar {

// What the options dialog returns when Start or Resume is pressed.
struct StartupChoices {
  GameSettings Settings;     // as its controls stand
  bool ResumeMatch = false;  // the Resume button was pressed rather than Start
};

// What the dialog offers beside the settings: a match to resume (its deal, 0
// for none) and the statistics, with the way to reset them.
struct StartupOffer {
  int ResumeDeal = 0;
  Statistics Stats;
  std::function<void()> ResetStatistics;
};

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
