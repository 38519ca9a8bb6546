/*
 * Lays the command line's choices over the dialog's, leaving unset ones alone.
 */
#include "app/start_overrides.h"

namespace zandivar {

StartupChoices WithOverrides(StartupChoices choices, const StartOverrides& overrides) {
  if (overrides.FrenchDeck) {
    choices.Option2 = *overrides.FrenchDeck;
    choices.Option4 = !*overrides.FrenchDeck;
  }
  if (overrides.Slow) choices.Check3 = *overrides.Slow ? 1 : 0;
  // Windowed is 1 because ApplyStartChoices reads 0 as full screen.
  if (overrides.Windowed) choices.Check2 = *overrides.Windowed ? 1 : 0;
  return choices;
}

}  // namespace zandivar
