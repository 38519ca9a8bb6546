#include "app/resume_match.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kept/match_keeper.h"
#include "kept/saved_match.h"
#include "sim/scripted_player.h"
#include "state/state_names.h"
#include "support/match_fixture.h"
#include "support/memory_game_files.h"

namespace zandivar {
namespace {

// Every decision of the deal as text: contracts, each seat's discards, every
// card played and each deal's scores.
class DecisionLog final : public FlowObserver {
 public:
  std::vector<std::string> Lines;

  void DealStarted(const Game& g) override { Add(g, "deal first=" + Num(g.FirstPlayer)); }
  void ContractFixed(const Game& g, int seat) override {
    Add(g, "contract " + Num(g.Contract) + " by " + Num(seat));
  }
  void DiscardsMade(const Game& g, int seat, const std::vector<int>& cards) override {
    std::string line = "discards " + Num(seat) + ":";
    for (int c : cards) line += " " + Num(c);
    Add(g, line);
  }
  void CardPlayed(const Game& g, int seat, int card) override {
    Add(g, "play " + Num(seat) + " " + Num(card));
  }
  void DealScored(const Game& g) override {
    Add(g, "scored " + Num(g.TotalScore0) + " " + Num(g.TotalScore1) + " " + Num(g.TotalScore2) +
               " " + g.OpponentNameA + " " + g.OpponentNameB);
  }
  // The lines from the given deal on.
  std::vector<std::string> From(int deal) const {
    std::vector<std::string> out;
    for (const std::string& l : Lines)
      if (std::stoi(l.substr(0, l.find(' '))) >= deal) out.push_back(l);
    return out;
  }

 private:
  static std::string Num(int v) { return std::to_string(v); }
  void Add(const Game& g, const std::string& what) {
    Lines.push_back(std::to_string(g.DealNumber) + " " + what);
  }
};

// A human whose decisions in a deal depend only on the seed and the deal: a new
// scripted player (without pauses) once each deal's opening step is done, so
// an interrupted match gets the same human decisions. (The scripted player
// draws from its generator every frame; the first frame of a deal set up by a
// click is stepped in the click's frame, that of a resumed deal in the next.)
struct PerDealHuman {
  explicit PerDealHuman(uint64_t seed) : Seed(seed) {}
  uint64_t Seed;
  int Deal = -1;
  std::unique_ptr<ScriptedPlayer> Player;

  void Before(MatchFixture& m) {
    if (m.G.DealNumber == Deal || m.G.GameState == kStateDummyInitialDelay) return;
    Deal = m.G.DealNumber;
    PlayerHabits habits;
    habits.PausePerFrame = 0;
    Player =
        std::make_unique<ScriptedPlayer>(m.Sys, Seed * 100 + static_cast<uint64_t>(Deal), habits);
    m.Player = Player.get();
  }
};

// Frames until done, with the per-deal human; false when it stalls.
bool Play(MatchFixture& m, PerDealHuman& human, const std::function<bool(const Game&)>& done) {
  for (int64_t i = 0; i < 60000 * 13; ++i) {
    if (done(m.G)) return true;
    human.Before(m);
    m.Frame();
  }
  return false;
}

bool MatchOver(const Game& g) {
  return g.MatchOver && g.GameState == kStateEndOfMatch;
}

struct StopCase {
  const char* Name;
  std::function<bool(const Game&)> Stop;  // where the first run is left
  int ResumedDeal;
};

class ResumeEquivalence : public testing::TestWithParam<uint64_t> {};

// A seeded match is left in deal 7 (mid-trick, and on the score page before
// it), resumed from its save in a fresh game whose random source was seeded
// differently, and played on: from deal 7 every decision of both computer
// seats, every card and every score equal those of the uninterrupted match.
TEST_P(ResumeEquivalence, ComputerSeatsPlayAsInTheUninterruptedMatch) {
  const uint64_t seed = GetParam();
  DecisionLog whole;
  {
    MatchFixture m(seed, false, &whole);
    PerDealHuman human(seed);
    ASSERT_TRUE(Play(m, human, MatchOver));
    for (const std::string& f : m.Checker.Failures()) ADD_FAILURE() << f;
  }

  const StopCase cases[] = {
      {"in deal 7, fifth card played",
       [](const Game& g) { return g.DealNumber == 7 && g.CardsPlayed == 5; }, 7},
      {"on the score page of deal 6",
       [](const Game& g) { return g.DealNumber == 6 && g.GameState == kStateEndOfMatch; }, 7},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.Name);
    MemoryGameFiles files;
    MatchKeeper keeper(files, true);
    {
      MatchFixture m(seed, false, &keeper);
      PerDealHuman human(seed);
      ASSERT_TRUE(Play(m, human, c.Stop));
    }
    ASSERT_TRUE(files.Saved);
    EXPECT_EQ(SavedMatchFault(*files.Saved), "");
    EXPECT_EQ(files.Saved->Deal, c.ResumedDeal);

    DecisionLog resumed;
    MatchFixture m(seed + 1000, false, &resumed);
    m.Checker.Restart();
    ResumeMatch(m.G, *files.Saved);
    PerDealHuman human(seed);
    ASSERT_TRUE(Play(m, human, MatchOver));
    for (const std::string& f : m.Checker.Failures()) ADD_FAILURE() << f;
    EXPECT_EQ(resumed.From(c.ResumedDeal), whole.From(c.ResumedDeal));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ResumeEquivalence, testing::Values(7u, 31u));

}  // namespace
}  // namespace zandivar
