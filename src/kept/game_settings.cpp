#include "kept/game_settings.h"

#include <algorithm>

namespace zandivar {

bool IsKnownDeck(const std::string& deck) {
  return deck == "Royal" || deck == "Roya2";
}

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
