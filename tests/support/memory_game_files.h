#pragma once

#include <optional>

#include "kept/game_files.h"

namespace zandivar {

// The game's files kept in memory, with a count of the writes.
class MemoryGameFiles final : public GameFiles {
 public:
  GameSettings Settings;
  Statistics Stats;
  std::optional<SavedMatch> Saved;
  int SettingsWrites = 0;

  GameSettings LoadSettings() override { return Settings; }
  void SaveSettings(const GameSettings& s) override {
    Settings = s;
    ++SettingsWrites;
  }
  Statistics LoadStatistics() override { return Stats; }
  void SaveStatistics(const Statistics& s) override { Stats = s; }
  std::optional<SavedMatch> LoadSavedMatch() override { return Saved; }
  void SaveMatch(const SavedMatch& m) override { Saved = m; }
  void DeleteSavedMatch() override { Saved.reset(); }
};

}  // namespace zandivar
