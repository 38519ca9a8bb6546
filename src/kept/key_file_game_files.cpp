/*
 * Turns each load and save of the game into one locked visit to a key file: a method takes the
 * lock on files.lock, then hands its KeptFile to the matching read or write function. The one lock
 * covers the settings too, though they lie in another folder. The lock on saved-match.lock is
 * separate and kept in a member, so it outlasts the call that took it.
 */
#include "kept/key_file_game_files.h"

#include "kept/saved_match_file.h"
#include "kept/settings_file.h"
#include "kept/statistics_file.h"

namespace zandivar {

KeyFileGameFiles::KeyFileGameFiles(const std::string& configFolder, const std::string& dataFolder,
                                   std::ostream& log)
    : data_folder_(dataFolder),
      settings_(configFolder + "/settings.ini", log),
      statistics_(dataFolder + "/statistics.ini", log),
      saved_(dataFolder + "/saved-match.ini", log) {}

std::string KeyFileGameFiles::UserConfigFolder() {
  return std::string(g_get_user_config_dir()) + "/zandivar";
}

std::string KeyFileGameFiles::UserDataFolder() {
  return std::string(g_get_user_data_dir()) + "/zandivar";
}

FileLock KeyFileGameFiles::LockFiles(bool writing) const {
  if (writing) g_mkdir_with_parents(data_folder_.c_str(), 0700);
  return FileLock(data_folder_ + "/files.lock", FileLock::Wait::UntilFree);
}

bool KeyFileGameFiles::HoldMatch() {
  // Asked once and remembered: a later call gives the same answer and does not replace the lock in
  // match_.
  if (!match_asked_) {
    match_asked_ = true;
    g_mkdir_with_parents(data_folder_.c_str(), 0700);
    match_ = FileLock(data_folder_ + "/saved-match.lock", FileLock::Wait::NotAtAll);
    // Without a lock file to share (a read-only folder) nobody else can hold it either.
    match_held_ = !match_.HeldElsewhere();
  }
  return match_held_;
}

GameSettings KeyFileGameFiles::LoadSettings() {
  const FileLock lock = LockFiles(false);
  return ReadSettingsFile(settings_);
}
void KeyFileGameFiles::SaveSettings(const GameSettings& s) {
  const FileLock lock = LockFiles(true);
  WriteSettingsFile(settings_, s);
}
Statistics KeyFileGameFiles::LoadStatistics() {
  const FileLock lock = LockFiles(false);
  return ReadStatisticsFile(statistics_);
}
void KeyFileGameFiles::ChangeStatistics(const StatisticsChange& change) {
  // The lock spans the whole change: let go between reading the counts and writing them back, it
  // would let another copy's additions be overwritten.
  const FileLock lock = LockFiles(true);
  ChangeStatisticsFile(statistics_, change);
}
std::optional<SavedMatch> KeyFileGameFiles::LoadSavedMatch() {
  const FileLock lock = LockFiles(false);
  return ReadSavedMatchFile(saved_);
}
void KeyFileGameFiles::SaveMatch(const SavedMatch& m) {
  const FileLock lock = LockFiles(true);
  WriteSavedMatchFile(saved_, m);
}
void KeyFileGameFiles::DeleteSavedMatch() {
  const FileLock lock = LockFiles(false);
  saved_.Remove();
}

}  // namespace zandivar
