#pragma once

#include <optional>

#include "kept/game_settings.h"
#include "kept/saved_match.h"
#include "kept/statistics.h"

namespace zandivar {

// What the game keeps from one run to the next: the settings, the statistics
// and a match to resume. The game's own files are key files under the XDG
// folders (app/glib); tests keep them in memory. Reading never fails (what is
// bad gives the defaults) and a write that fails leaves the game playing.
// Copies of the game running at once share them.
class GameFiles {
 public:
  virtual ~GameFiles() = default;
  // Whether this copy of the game keeps the match it plays. One copy at a time
  // holds the saved match (resumes it, saves its own); a copy started while
  // another holds it plays matches that are not kept. Asked at the start; the
  // answer stands for the run.
  virtual bool HoldMatch() = 0;
  virtual GameSettings LoadSettings() = 0;
  virtual void SaveSettings(const GameSettings& settings) = 0;
  virtual Statistics LoadStatistics() = 0;
  // Applies the change to the statistics as they are kept when it is made.
  virtual void ChangeStatistics(const StatisticsChange& change) = 0;
  virtual std::optional<SavedMatch> LoadSavedMatch() = 0;
  virtual void SaveMatch(const SavedMatch& match) = 0;
  virtual void DeleteSavedMatch() = 0;
};

// Keeps nothing: the defaults at every start (a start without the game's files).
class NoGameFiles final : public GameFiles {
 public:
  bool HoldMatch() override { return true; }
  GameSettings LoadSettings() override { return {}; }
  void SaveSettings(const GameSettings&) override {}
  Statistics LoadStatistics() override { return {}; }
  void ChangeStatistics(const StatisticsChange&) override {}
  std::optional<SavedMatch> LoadSavedMatch() override { return std::nullopt; }
  void SaveMatch(const SavedMatch&) override {}
  void DeleteSavedMatch() override {}
};

}  // namespace zandivar
