/*
 * Turns settings to and from text through their table rows, and holds window places to usable
 * ranges.
 */
#include "kept/game_settings.h"

#include <algorithm>

namespace zandivar {

std::string SettingRow::Text(const GameSettings& s) const {
  if (Switch) return s.*Switch ? "true" : "false";
  return s.*Choice;
}

// For a switch, any text but "true" means off.
void SettingRow::SetText(GameSettings& s, std::string_view text) const {
  if (Switch)
    s.*Switch = text == "true";
  else
    s.*Choice = text;
}

// Usable means clamping changes nothing: a width of 100 would become 200, so it fails.
bool IsUsableWindowPlace(const WindowPlace& p) {
  return UsableWindowPlace(p) == p;
}

WindowPlace UsableWindowPlace(WindowPlace p) {
  p.X = std::clamp(p.X, -16384, 16384);
  p.Y = std::clamp(p.Y, -16384, 16384);
  p.Width = std::clamp(p.Width, 200, 8192);
  p.Height = std::clamp(p.Height, 150, 8192);
  return p;
}

}  // namespace zandivar
