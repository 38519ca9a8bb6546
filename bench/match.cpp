// Whole 12-deal matches played headless through the frame update by the
// scripted human (the tests' match fixture), a fixed frame of 16 ms on the
// headless clock:
//   BM_MatchDrawingOff  drawing switched off, as the tests and the sim play;
//                       ten seeds per repetition, the time is per match
//   BM_MatchDrawingOn   every frame drawn into the back buffer and presented,
//                       on the real pictures unpacked from the built
//                       res117.pak; one seed
// Run with --benchmark_repetitions=5 (or more) for medians.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "sim/frame_moments.h"
#include "sim/match_runner.h"
#include "sim/scripted_player.h"

namespace zandivar {
namespace {

// A fixture at the first deal of a match, pictures loaded when drawing.
std::unique_ptr<MatchRunner> NewMatch(uint64_t seed, bool drawing, std::string& error) {
  auto m = std::make_unique<MatchRunner>(seed);
  if (drawing) {
    error = LoadPicturesFromPak(m->G, ZANDIVAR_BINARY_DIR "/res117.pak");
    m->G.DrawingEnabled = true;
  }
  return m;
}

// Plays one match per iteration (the set-up and the picture loading are not
// timed), seeds first, first + 1, ... cycling through count seeds.
void PlayMatches(benchmark::State& state, bool drawing, uint64_t first, int count) {
  int64_t matches = 0, frames = 0;
  bool ok = true;
  for (auto _ : state) {
    state.PauseTiming();
    const uint64_t seed = first + static_cast<uint64_t>(matches % count);
    std::string error;
    std::unique_ptr<MatchRunner> m = NewMatch(seed, drawing, error);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    ScriptedPlayer player(m->Sys, seed);
    m->Player = &player;
    state.ResumeTiming();
    ok = m->RunMatches(1) && ok;
    state.PauseTiming();
    ok = ok && m->Checker.Failures().empty();
    frames += m->Frames;
    ++matches;
    m.reset();
    state.ResumeTiming();
  }
  if (!ok) state.SkipWithError("a match stalled or broke a rule");
  state.counters["frames_per_match"] = static_cast<double>(frames) / static_cast<double>(matches);
  // Seconds per frame, shown with a unit prefix (u: microseconds).
  state.counters["time_per_frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MatchDrawingOff(benchmark::State& state) {
  PlayMatches(state, false, 1, 10);
}
BENCHMARK(BM_MatchDrawingOff)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MatchDrawingOn(benchmark::State& state) {
  PlayMatches(state, true, 1, 1);
}
BENCHMARK(BM_MatchDrawingOn)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zandivar
