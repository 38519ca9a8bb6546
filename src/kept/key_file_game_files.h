#pragma once

#include <ostream>
#include <string>

#include "kept/file_lock.h"
#include "kept/game_files.h"
#include "kept/kept_file.h"

namespace zandivar {

// The game's files as key files: settings.ini in configFolder, statistics.ini
// and saved-match.ini in dataFolder. Problems are told on log, one line each.
// Copies of the game share them: each reading and writing is made under the
// lock on files.lock beside them, so the statistics each copy adds all count;
// the copy that holds the lock on saved-match.lock keeps the match.
class KeyFileGameFiles final : public GameFiles {
 public:
  KeyFileGameFiles(const std::string& configFolder, const std::string& dataFolder,
                   std::ostream& log);
  // The folders of this user: $XDG_CONFIG_HOME/zandivar and $XDG_DATA_HOME/zandivar.
  static std::string UserConfigFolder();
  static std::string UserDataFolder();

  bool HoldMatch() override;
  GameSettings LoadSettings() override;
  void SaveSettings(const GameSettings& settings) override;
  Statistics LoadStatistics() override;
  void ChangeStatistics(const StatisticsChange& change) override;
  std::optional<SavedMatch> LoadSavedMatch() override;
  void SaveMatch(const SavedMatch& match) override;
  void DeleteSavedMatch() override;

 private:
  // Waits for the lock on the files; a write makes the folder first. A lock
  // that cannot be made (a read-only folder) is gone without.
  FileLock LockFiles(bool writing) const;

  std::string data_folder_;
  KeptFile settings_, statistics_, saved_;
  FileLock match_;
  bool match_asked_ = false, match_held_ = true;
};

}  // namespace zandivar
