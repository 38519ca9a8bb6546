#pragma once

#include <ostream>
#include <string>

#include "kept/game_files.h"
#include "kept/kept_file.h"

namespace zandivar {

// The game's files as key files: settings.ini in configFolder, statistics.ini
// and saved-match.ini in dataFolder. Problems are told on log, one line each.
class KeyFileGameFiles final : public GameFiles {
 public:
  KeyFileGameFiles(const std::string& configFolder, const std::string& dataFolder,
                   std::ostream& log);
  // The folders of this user: $XDG_CONFIG_HOME/zandivar and $XDG_DATA_HOME/zandivar.
  static std::string UserConfigFolder();
  static std::string UserDataFolder();

  GameSettings LoadSettings() override;
  void SaveSettings(const GameSettings& settings) override;
  Statistics LoadStatistics() override;
  void SaveStatistics(const Statistics& statistics) override;
  std::optional<SavedMatch> LoadSavedMatch() override;
  void SaveMatch(const SavedMatch& match) override;
  void DeleteSavedMatch() override;

 private:
  KeptFile settings_, statistics_, saved_;
};

}  // namespace zandivar
