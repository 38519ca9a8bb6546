#include "kept/key_file_game_files.h"

#include "kept/saved_match_file.h"
#include "kept/settings_file.h"
#include "kept/statistics_file.h"

namespace zandivar {

KeyFileGameFiles::KeyFileGameFiles(const std::string& configFolder, const std::string& dataFolder,
                                   std::ostream& log)
    : settings_(configFolder + "/settings.ini", log),
      statistics_(dataFolder + "/statistics.ini", log),
      saved_(dataFolder + "/saved-match.ini", log) {}

std::string KeyFileGameFiles::UserConfigFolder() {
  return std::string(g_get_user_config_dir()) + "/zandivar";
}

std::string KeyFileGameFiles::UserDataFolder() {
  return std::string(g_get_user_data_dir()) + "/zandivar";
}

GameSettings KeyFileGameFiles::LoadSettings() {
  return ReadSettingsFile(settings_);
}
void KeyFileGameFiles::SaveSettings(const GameSettings& s) {
  WriteSettingsFile(settings_, s);
}
Statistics KeyFileGameFiles::LoadStatistics() {
  return ReadStatisticsFile(statistics_);
}
void KeyFileGameFiles::SaveStatistics(const Statistics& s) {
  WriteStatisticsFile(statistics_, s);
}
std::optional<SavedMatch> KeyFileGameFiles::LoadSavedMatch() {
  return ReadSavedMatchFile(saved_);
}
void KeyFileGameFiles::SaveMatch(const SavedMatch& m) {
  WriteSavedMatchFile(saved_, m);
}
void KeyFileGameFiles::DeleteSavedMatch() {
  saved_.Remove();
}

}  // namespace zandivar
