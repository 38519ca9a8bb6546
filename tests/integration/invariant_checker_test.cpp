#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sim/scripted_player.h"
#include "state/card_moves.h"
#include "state/state_names.h"
#include "support/match_fixture.h"

namespace zandivar {
namespace {

// The failures the match's own checker (which followed every event of the
// match) finds in the frame as it stands now, beyond those it had.
std::vector<std::string> FailuresNow(MatchFixture& m) {
  const size_t had = m.Checker.Failures().size();
  m.Checker.AfterFrame(m.G);
  return {m.Checker.Failures().begin() + static_cast<ptrdiff_t>(had), m.Checker.Failures().end()};
}

bool Reported(const std::vector<std::string>& failures, const char* what) {
  return std::any_of(failures.begin(), failures.end(),
                     [&](const std::string& s) { return s.find(what) != std::string::npos; });
}

// A played match at a still frame of trick play.
void PlayToTrickPlay(MatchFixture& m) {
  ScriptedPlayer p(m.Sys, 5);
  m.Player = &p;
  ASSERT_TRUE(m.RunUntil(
      [](const Game& g) { return g.GameState == kStateNormalPlay && !AnyCardMoving(g); }, 60000));
  m.Player = nullptr;
}

// The hand and the held-card list must hold the same cards, each as often, in
// any order: each change of the human's list is checked on a still frame.
TEST(InvariantChecker, HeldCardListMustMatchTheHandAsAMultiset) {
  MatchFixture m(5);
  ASSERT_NO_FATAL_FAILURE(PlayToTrickPlay(m));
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
    EXPECT_EQ(Reported(FailuresNow(m), "held-card list differs"), c.fails) << c.change;
    m.G.DealtIds0 = kept;
    m.G.HandCount0 = keptCount;
  }
}

// Every card lies in exactly one place: one made a copy of another, or one
// given an index that is no card, is reported; the match as it is, not.
TEST(InvariantChecker, EveryCardMustLieInExactlyOnePlace) {
  MatchFixture m(5);
  ASSERT_NO_FATAL_FAILURE(PlayToTrickPlay(m));
  Card& card = m.G.HandOne[0];
  ASSERT_TRUE(card.InUse);
  const int kept = card.CardIndex;
  const struct {
    int index;
    const char* reported;  // nullptr: nothing about the places
  } cases[] = {{kept, nullptr},
               {m.G.HandHuman[0].CardIndex, " places"},
               {52, "a card index outside 0..51 in a hand"},
               {-1, "a card index outside 0..51 in a hand"}};
  for (const auto& c : cases) {
    card.CardIndex = c.index;
    const std::vector<std::string> failures = FailuresNow(m);
    if (c.reported)
      EXPECT_TRUE(Reported(failures, c.reported)) << c.index;
    else
      EXPECT_TRUE(failures.empty()) << failures.front();
  }
  card.CardIndex = kept;
}

}  // namespace
}  // namespace zandivar
