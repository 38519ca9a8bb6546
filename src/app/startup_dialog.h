#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kept/statistics.h"

namespace zandivar {

// The options dialog's controls as they stand when its start button is pressed.
// The defaults are the dialog's opening state.
struct StartupChoices {
  bool Option4 = true;       // standard pattern deck, folder "Royal"
  bool Option2 = false;      // French pattern deck, folder "Roya2"
  bool Option7 = true;       // the rule variant (the only one offered)
  int Check1 = 0;            // "Use VidMem" (hidden, never ticked)
  int Check2 = 0;            // "Windowed"
  int Check3 = 0;            // "Slow animation"
  int Check4 = 1;            // "Sound"
  int Check5 = 1;            // "Show hints on the table"
  bool SharpTable = true;    // "Sharp table": draw at the screen's resolution
  bool ResumeMatch = false;  // the Resume button was pressed rather than Start
};

// What the dialog offers beside the settings: a match to resume (its deal, 0
// for none) and the statistics, with the way to reset them.
struct StartupOffer {
  int ResumeDeal = 0;
  Statistics Stats;
  std::function<void()> ResetStatistics;
};

// The options dialog frmStartup as the start-up sees it. The launcher fills it
// with the GTK implementation; tests use a scripted one.
class StartupDialog {
 public:
  virtual ~StartupDialog() = default;
  // Before ShowModal: the controls as the last run left them, and the offer.
  virtual void Prepare(const StartupChoices& /*initial*/, const StartupOffer& /*offer*/) {}
  // Shows the dialog modally. Empty when the player left it (Exit or the close box).
  virtual std::optional<StartupChoices> ShowModal() = 0;
  // Takes the dialog off the screen for good once the game takes over.
  virtual void Close() = 0;
  // Reports a failure that happens before the game window exists.
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace zandivar
