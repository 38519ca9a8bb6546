#include "kept/queued_game_files.h"

#include <gtest/gtest.h>

#include "support/memory_game_files.h"

namespace zandivar {
namespace {

// The writes go on beside the game, in the order asked and each as it stood
// when asked; a load and Flush see every write asked for before them, and
// the end waits for the rest.
TEST(QueuedGameFiles, WritesArriveInOrderAndLoadsAndTheEndWaitForThem) {
  MemoryGameFiles memory;
  {
    QueuedGameFiles queued(memory);
    SavedMatch match;
    match.Deal = 3;
    queued.SaveMatch(match);
    queued.DeleteSavedMatch();
    match.Deal = 5;
    queued.SaveMatch(match);
    match.Deal = 6;  // after the asking: not what is written
    ASSERT_TRUE(queued.LoadSavedMatch());
    EXPECT_EQ(queued.LoadSavedMatch()->Deal, 5);

    GameSettings settings;
    settings.SlowAnimation = true;
    queued.SaveSettings(settings);
    queued.Flush();
    EXPECT_TRUE(memory.Settings.SlowAnimation);

    queued.ChangeStatistics([](Statistics& s) { s.MatchesPlayed = 4; });
    queued.DeleteSavedMatch();
  }
  EXPECT_EQ(memory.Stats.MatchesPlayed, 4);
  EXPECT_FALSE(memory.Saved);
  EXPECT_EQ(memory.SettingsWrites, 1);
}

}  // namespace
}  // namespace zandivar
