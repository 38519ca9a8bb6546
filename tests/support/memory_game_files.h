#pragma once

#include <optional>
#include <vector>

#include "kept/game_files.h"

namespace zandivar {

// The game's files kept in memory, with a count of the writes.
class MemoryGameFiles final : public GameFiles {
 public:
  GameSettings Settings;
  Statistics Stats;
  std::optional<SavedMatch> Saved;
  std::vector<SavedMatch> SavesMade;  // every save, in its order
  bool MatchHeldElsewhere = false;    // another copy of the game plays the saved match
  int SettingsWrites = 0;

  bool HoldMatch() override { return !MatchHeldElsewhere; }
  GameSettings LoadSettings() override { return Settings; }
  void SaveSettings(const GameSettings& s) override {
    Settings = s;
    ++SettingsWrites;
  }
  Statistics LoadStatistics() override { return Stats; }
  void ChangeStatistics(const StatisticsChange& change) override { change(Stats); }
  std::optional<SavedMatch> LoadSavedMatch() override { return Saved; }
  void SaveMatch(const SavedMatch& m) override {
    Saved = m;
    SavesMade.push_back(m);
  }
  void DeleteSavedMatch() override { Saved.reset(); }
};

}  // namespace zandivar
