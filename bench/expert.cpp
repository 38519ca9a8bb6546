// The expert seats' search:
//   BM_ExpertDecisions  every decision of seeded matches in which all three
//                       seats play Expert, played by the engine alone (no
//                       frames): each decision timed alone on one core;
//                       counters give the median, the 99th percentile and the
//                       mean in milliseconds (targets 100 ms median, 500 ms
//                       at the 99th percentile)
//   BM_TakeWaits        seeded matches of a Classic human's seat against two
//                       Expert opponents through the frame update, frames
//                       16 ms apart on the wall clock whenever a search runs
//                       (while none runs, waiting would change nothing): how
//                       long the frame that takes a decision waits for it;
//                       median, 99th percentile and worst in milliseconds
//   BM_SolveWholeDeal   the open-hand solver on whole 13-trick deals from the
//                       first card, exact, one seeded deal per iteration
//                       (trumps, no trumps and nullo in turn)
// Run with --benchmark_repetitions=3 (or more) for medians of the whole-deal
// solve; each decision benchmark run already holds hundreds of decisions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "opponents/expert/deal_solver.h"
#include "opponents/expert/expert_thinker.h"
#include "opponents/expert/search_job.h"
#include "opponents/expert/search_random.h"
#include "sim/line_up.h"
#include "sim/match_runner.h"
#include "sim/scripted_player.h"

namespace zandivar {
namespace {

std::array<int, 52> Shuffled(SearchRandom& random) {
  std::array<int, 52> deck{};
  for (int i = 0; i < 52; ++i) deck[i] = MakeCard(i / 13, i % 13);
  for (int i = 51; i > 0; --i) std::swap(deck[i], deck[random.Below(i + 1)]);
  return deck;
}

int Seat(int leader, int played) {
  for (int i = 0; i < played; ++i) leader = NextSeat(leader);
  return leader;
}

// One match of twelve deals as the game deals them (trumps turned, named,
// none, nullo; the first player turning; the dealer exchanging first), every
// seat deciding by its job; `decided` hears each job and how long it took.
template <typename F>
void PlayMatch(uint64_t seed, DealSolver& solver, F decided) {
  SearchRandom random(seed);
  auto run = [&](const SearchJob& job) {
    const auto start = std::chrono::steady_clock::now();
    const uint64_t answer = RunSearch(job, solver);
    decided(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start));
    return answer;
  };
  int first = random.Below(3);
  for (int deal = 1; deal <= 12; ++deal, first = NextSeat(first)) {
    const std::array<int, 52> deck = Shuffled(random);
    SeatView v;
    v.Dealer = (first + 1) % 3;
    v.Leader = first;
    v.HandCounts = {13, 13, 13};
    std::array<CardSet, 3> hands{};
    for (int i = 0; i < 39; ++i) hands[Seat(first, i % 3)] |= Bit(deck[i]);
    int talon = 39;
    v.Nullo = deal >= 10;
    if (deal <= 3) {
      v.TurnedCard = deck[38];  // the dealer's last card
      v.Trump = SuitOf(v.TurnedCard);
    } else if (deal <= 6) {
      SearchJob job{SearchJob::Kind::Trumps, v, 0, 0};
      job.View.Seat = v.Dealer;
      job.View.Hand = hands[v.Dealer];
      job.Seed = JobSeed(seed, job);
      v.Trump = static_cast<int>(run(job));
    }
    std::array<CardSet, 3> discards{};
    for (int turn = 0, seat = v.Dealer; turn < 3 && talon < 52; ++turn, seat = NextSeat(seat)) {
      SearchJob job{SearchJob::Kind::Discards, v, 52 - talon, 0};
      job.View.Seat = seat;
      job.View.Hand = hands[seat];
      job.Seed = JobSeed(seed, job);
      discards[seat] = run(job);
      hands[seat] &= ~discards[seat];
      for (int k = CountCards(discards[seat]); k > 0; --k) hands[seat] |= Bit(deck[talon++]);
    }
    for (int card = 0; card < 39; ++card) {
      SearchJob job{SearchJob::Kind::Card, v, 0, 0};
      const int seat = Seat(v.Leader, v.TableCount);
      job.View.Seat = seat;
      job.View.Hand = hands[seat];
      job.View.Gone = v.Gone | discards[seat];
      job.Seed = JobSeed(seed, job);
      const int c = static_cast<int>(run(job));
      const int led = v.TableCount ? SuitOf(v.Table[0]) : -1;
      if (led >= 0 && SuitOf(c) != led) v.Voids[seat] |= static_cast<uint8_t>(1 << led);
      hands[seat] &= ~Bit(c);
      --v.HandCounts[seat];
      if (v.TableCount < 2) {
        v.Table[v.TableCount++] = c;
        continue;
      }
      int win = v.Table[0], winner = v.Leader;
      for (int i = 1; i < 3; ++i) {
        const int x = i < 2 ? v.Table[1] : c;
        if (Beats(x, win, v.Trump)) win = x, winner = Seat(v.Leader, i);
      }
      v.Gone |= Bit(v.Table[0]) | Bit(v.Table[1]) | Bit(c);
      v.TableCount = 0;
      v.Leader = winner;
    }
  }
}

// The median, 99th percentile, worst and mean of the times as counters.
void CountTimes(benchmark::State& state, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double t : ms) sum += t;
  state.counters["decisions"] = static_cast<double>(ms.size());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
  state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
}

void BM_ExpertDecisions(benchmark::State& state) {
  DealSolver solver;
  std::vector<double> ms;
  uint64_t seed = 1;
  for (auto _ : state) {
    PlayMatch(seed++, solver,
              [&](std::chrono::duration<double, std::milli> t) { ms.push_back(t.count()); });
  }
  CountTimes(state, ms);
}
BENCHMARK(BM_ExpertDecisions)->Iterations(3)->Unit(benchmark::kSecond);

void BM_TakeWaits(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> ms;
  uint64_t seed = 1;
  bool ok = true;
  for (auto _ : state) {
    MatchRunner m(seed);
    SeatLineUp(m.G, {SeatStrength::Classic, SeatStrength::Expert, SeatStrength::Expert}, seed);
    ScriptedPlayer player(m.Sys, seed, HintHabits());
    m.Player = &player;
    ExpertThinker& thinker = *m.G.Thinker;
    const int target = m.Checker.MatchesFinished() + 1;
    while (ok && m.Checker.MatchesFinished() < target) {
      const int taken = thinker.Tally().Taken;
      const Clock::time_point start = Clock::now();
      m.Frame();
      if (thinker.Tally().Taken != taken)
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      // The game's pace while a search runs: the next frame 16 ms after this one.
      if (thinker.Busy())
        std::this_thread::sleep_until(start + std::chrono::milliseconds(m.FrameMs));
      ok = m.Frames < 2000000;
    }
    ok = ok && m.Checker.Failures().empty();
    ++seed;
  }
  if (!ok) state.SkipWithError("a match stalled or broke a rule");
  CountTimes(state, ms);
}
BENCHMARK(BM_TakeWaits)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SolveWholeDeal(benchmark::State& state) {
  DealSolver solver(20);
  SearchRandom random(7);
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::array<int, 52> deck = Shuffled(random);
    OpenDeal deal;
    for (int i = 0; i < 39; ++i) deal.Hands[i % 3] |= Bit(deck[i]);
    deal.Trump = n % 3 == 0 ? SuitOf(deck[51]) : kNoTrumps;
    deal.Nullo = n % 3 == 2;
    deal.Leader = n % 3;
    ++n;
    solver.Clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(solver.Solve(deal));
  }
}
BENCHMARK(BM_SolveWholeDeal)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zandivar
