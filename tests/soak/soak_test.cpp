// The soak: many seeded whole matches played headless through the frame update
// by the scripted human, with the match rules checked after every frame and at
// every event. Each block of seeds is its own test, so a failure names its
// seeds, and blocks can run as separate shards (scripts/soak).
//
// ZANDIVAR_SOAK_SEEDS (default 200) sets how many seeds are played, one match
// each (every seventh goes on into a second one); ZANDIVAR_SOAK_FIRST_SEED
// (default 1) the first seed.

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sim/scripted_player.h"
#include "support/match_fixture.h"

namespace zandivar {
namespace {

constexpr int kBlockSize = 20;

int EnvWhole(const char* name, int fallback, int lo, int hi) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (*end != '\0' || v < lo || v > hi) return fallback;
  return static_cast<int>(v);
}

int SoakSeeds() {
  return EnvWhole("ZANDIVAR_SOAK_SEEDS", 200, 1, 10000000);
}
int FirstSeed() {
  return EnvWhole("ZANDIVAR_SOAK_FIRST_SEED", 1, 0, 1000000000);
}
int BlockCount() {
  return (SoakSeeds() + kBlockSize - 1) / kBlockSize;
}

// The cores this process may run on, at most four, unless ZANDIVAR_SOAK_THREADS
// says how many threads to use (scripts/soak runs one per process instead).
int Workers() {
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  return EnvWhole("ZANDIVAR_SOAK_THREADS", std::clamp(cores, 1, 4), 1, 64);
}

// Three kinds of human, so that the rare paths come up often: the default one,
// a restless one (illegal clicks, unselects, missed menus, R and P often), and
// one who never does anything optional.
PlayerHabits HabitsFor(uint64_t seed) {
  PlayerHabits h;
  switch (seed % 3) {
    case 1:
      h.TryIllegalCard = 0.9;
      h.PassExchange = 0.1;
      h.UnselectOne = 0.9;
      h.SortBeforeFirstCard = 0.7;
      h.MissContractMenu = 0.8;
      h.PausePerFrame = 0.004;
      break;
    case 2:
      h.TryIllegalCard = 0;
      h.PassExchange = 0.6;
      h.UnselectOne = 0;
      h.SortBeforeFirstCard = 0;
      h.MissContractMenu = 0;
      h.PausePerFrame = 0;
      break;
    default:
      break;
  }
  return h;
}

struct MatchOutcome {
  uint64_t Seed = 0;
  int Matches = 0;  // played to the end
  bool Stalled = false;
  std::string Where;  // deal and state when it stalled
  std::vector<std::string> Failures;
  int Deals = 0;
};

// One seed: a whole match; every seventh seed goes on into a second match, so
// that the way from a finished match into the next one is soaked too; every
// fifth plays with slow animation.
MatchOutcome PlaySeed(uint64_t seed) {
  MatchOutcome out;
  out.Seed = seed;
  const int matches = seed % 7 == 0 ? 2 : 1;
  MatchFixture m(seed, seed % 5 == 0);
  ScriptedPlayer player(m.Sys, seed * 0x9e3779b97f4a7c15ull + 1, HabitsFor(seed));
  m.Player = &player;
  for (int i = 0; i < matches; ++i) {
    if (!m.RunMatches(1)) {
      out.Stalled = true;
      std::ostringstream where;
      where << "deal " << m.G.DealNumber << ", state \"" << m.G.GameState << "\", after "
            << m.Frames << " frames";
      out.Where = where.str();
      break;
    }
    ++out.Matches;
  }
  out.Failures = m.Checker.Failures();
  out.Deals = m.Checker.DealsScored();
  return out;
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, SeededMatchesKeepEveryRule) {
  const int total = SoakSeeds();
  const int first = GetParam() * kBlockSize;
  const int count = std::min(kBlockSize, total - first);
  ASSERT_GT(count, 0);

  // The seeds of a block are independent games: play them on a few threads.
  std::vector<MatchOutcome> outcomes(static_cast<size_t>(count));
  const int threads = Workers();
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      for (int i = t; i < count; i += threads)
        outcomes[static_cast<size_t>(i)] =
            PlaySeed(static_cast<uint64_t>(FirstSeed()) + static_cast<uint64_t>(first + i));
    });
  }
  for (std::thread& th : pool) th.join();

  for (const MatchOutcome& o : outcomes) {
    SCOPED_TRACE("seed " + std::to_string(o.Seed));
    EXPECT_FALSE(o.Stalled) << "the match stalled at " << o.Where;
    const size_t shown = std::min<size_t>(o.Failures.size(), 5);
    for (size_t i = 0; i < shown; ++i) ADD_FAILURE() << o.Failures[i];
    EXPECT_EQ(o.Failures.size(), 0u) << "rules broken";
    if (!o.Stalled) {
      EXPECT_EQ(o.Deals, 12 * o.Matches);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Range(0, BlockCount()),
                         [](const ::testing::TestParamInfo<int>& block) {
                           const int from = block.param * kBlockSize;
                           const int to = std::min(from + kBlockSize, SoakSeeds()) - 1;
                           return "seeds_" + std::to_string(FirstSeed() + from) + "_to_" +
                                  std::to_string(FirstSeed() + to);
                         });

}  // namespace
}  // namespace zandivar
