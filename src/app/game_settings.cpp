/*
 * Limits a stored window place to usable values and converts between saved settings and the
 * startup dialog's choices, in both directions.
 */
#include "app/game_settings.h"

#include <algorithm>

namespace zandivar {

bool IsKnownDeck(const std::string& deck) {
  return deck == "Royal" || deck == "Roya2";
}

bool IsUsableWindowPlace(const WindowPlace& p) {
  // A place is usable exactly when clamping leaves it unchanged, so the limits stand only in
  // UsableWindowPlace.
  return UsableWindowPlace(p) == p;
}

WindowPlace UsableWindowPlace(WindowPlace p) {
  p.X = std::clamp(p.X, -16384, 16384);
  p.Y = std::clamp(p.Y, -16384, 16384);
  p.Width = std::clamp(p.Width, 200, 8192);
  p.Height = std::clamp(p.Height, 150, 8192);
  return p;
}

StartupChoices ChoicesFromSettings(const GameSettings& settings) {
  StartupChoices c;
  c.Option2 = settings.Deck == "Roya2";
  c.Option4 = !c.Option2;
  c.Check2 = settings.Windowed ? 1 : 0;
  c.Check3 = settings.SlowAnimation ? 1 : 0;
  c.Check4 = settings.Sound ? 1 : 0;
  c.Check5 = settings.ShowHints ? 1 : 0;
  c.SharpTable = settings.SharpTable;
  return c;
}

GameSettings SettingsFromChoices(const StartupChoices& choices, const GameSettings& before) {
  // Starting from the old settings keeps whatever the dialog does not set.
  GameSettings s = before;
  // "Roya2" needs Option2 alone; both options set, or neither, gives "Royal".
  s.Deck = choices.Option2 && !choices.Option4 ? "Roya2" : "Royal";
  s.Windowed = choices.Check2 == 1;
  s.SlowAnimation = choices.Check3 == 1;
  s.Sound = choices.Check4 == 1;
  s.ShowHints = choices.Check5 == 1;
  s.SharpTable = choices.SharpTable;
  return s;
}

}  // namespace zandivar
