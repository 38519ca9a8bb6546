#pragma once

#include <optional>

#include "app/startup_dialog.h"

namespace zandivar {

// Choices given for one run (on the command line); each one that is set wins
// over what the dialog returned or would open with.
struct StartOverrides {
  std::optional<bool> FrenchDeck = {};  // true: folder "Roya2", false: "Royal"
  std::optional<bool> Slow = {};
  std::optional<bool> Windowed = {};
  // Start at once with these choices over the defaults, without the dialog.
  bool Play = false;
};

// The choices with every set override applied.
StartupChoices WithOverrides(StartupChoices choices, const StartOverrides& overrides);

}  // namespace zandivar
