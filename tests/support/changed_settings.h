#pragma once

#include "kept/game_settings.h"

namespace zandivar {

// Every setting of the table away from its default: each switch flipped, each
// choice at its last value that is not the default.
inline GameSettings EverySettingChanged() {
  const GameSettings defaults;
  GameSettings s;
  for (const SettingRow& row : SettingsTable) {
    if (row.Switch) s.*row.Switch = !(defaults.*row.Switch);
    for (const SettingValue& v : row.Values)
      if (defaults.*row.Choice != v.Value) s.*row.Choice = v.Value;
  }
  return s;
}

}  // namespace zandivar
