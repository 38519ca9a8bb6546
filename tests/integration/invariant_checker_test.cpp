#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "sim/scripted_player.h"
#include "state/card_moves.h"
#include "state/state_names.h"
#include "support/match_fixture.h"

namespace zandivar {
namespace {

bool HeldListFailure(const InvariantChecker& checker) {
  const auto& f = checker.Failures();
  return std::any_of(f.begin(), f.end(), [](const std::string& s) {
    return s.find("held-card list differs") != std::string::npos;
  });
}

// The hand and the held-card list must hold the same cards, each as often, in
// any order: a played match reaches trick play, then each change of the human's
// list is checked on that still frame.
TEST(InvariantChecker, HeldCardListMustMatchTheHandAsAMultiset) {
  MatchFixture m(5);
  ScriptedPlayer p(m.Sys, 5);
  m.Player = &p;
  ASSERT_TRUE(m.RunUntil(
      [](const Game& g) { return g.GameState == kStateNormalPlay && !AnyCardMoving(g); }, 60000));
  ASSERT_GE(m.G.HandCountOf(0), 3);
  const IdList16 kept = m.G.DealtIdsOf(0);
  const int keptCount = m.G.HandCountOf(0);
  const int other = m.G.DealtIdsOf(1)[0];  // a card held by another seat

  const struct {
    const char* change;
    std::function<void(Game&)> apply;
    bool fails;
  } cases[] = {
      {"unchanged", [](Game&) {}, false},
      {"reordered",
       [](Game& g) { std::reverse(g.DealtIds0.begin(), g.DealtIds0.begin() + g.HandCount0); },
       false},
      {"one card swapped for another seat's", [&](Game& g) { g.DealtIds0[1] = other; }, true},
      {"one card listed twice, another not at all",
       [](Game& g) { g.DealtIds0[1] = g.DealtIds0[0]; }, true},
      {"one card fewer listed", [](Game& g) { --g.HandCount0; }, true},
      {"one card more listed",
       [&](Game& g) {
         g.DealtIds0[static_cast<size_t>(g.HandCount0)] = other;
         ++g.HandCount0;
       },
       true},
  };
  for (const auto& c : cases) {
    c.apply(m.G);
    InvariantChecker checker;
    checker.AfterFrame(m.G);
    EXPECT_EQ(HeldListFailure(checker), c.fails) << c.change;
    m.G.DealtIds0 = kept;
    m.G.HandCount0 = keptCount;
  }
}

}  // namespace
}  // namespace zandivar
