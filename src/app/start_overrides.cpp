/*
 * Carries each given setting over as text through its SettingsTable row; a given name without a
 * row changes nothing.
 */
#include "app/start_overrides.h"

#include <algorithm>

namespace zandivar {

GameSettings WithOverrides(GameSettings settings, const StartOverrides& overrides) {
  for (const SettingRow& row : SettingsTable)
    if (std::find(overrides.Given.begin(), overrides.Given.end(), row.Name) !=
        overrides.Given.end())
      row.SetText(settings, row.Text(overrides.Values));
  return settings;
}

}  // namespace zandivar
