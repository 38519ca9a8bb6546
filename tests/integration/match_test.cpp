#include <gtest/gtest.h>

#include "support/match_fixture.h"
#include "support/scripted_player.h"

namespace zandivar {
namespace {

TEST(Match, SmokeOne) {
  MatchFixture m(7);
  ScriptedPlayer p(m.Sys, 7);
  m.Player = &p;
  ASSERT_TRUE(m.RunMatches(2));
  for (const auto& f : m.Checker.Failures()) ADD_FAILURE() << f;
  std::printf("frames %lld sorts %d illegal %d/%d passes %d confirms %d unselects %d contracts %d pauses %d\n",
              static_cast<long long>(m.Frames), p.SortRequests(), p.IllegalTries(), p.IllegalTriesPlayed(),
              p.Passes(), p.Confirms(), p.Unselects(), p.ContractsChosen(), p.Pauses());
}

}  // namespace
}  // namespace zandivar
