// The start-up's work between the Start button and the first frame that does
// not wait on the display: unpacking the shipped archive into a fresh tree,
// loading the sounds and pictures from it (decoded ahead on threads, as while
// the window opens, or one by one), and removing the tree. The render scale,
// in steps of 1/200 of a pixel a unit, picks the archive (the whole scale at
// or above) and what the pictures are resampled to: 360 for a 1920 x 1080
// screen, 720 for 3840 x 2160.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/scaled_unpacking.h"
#include "app/start_choices.h"
#include "platform/sdl/sdl_platform.h"
#include "resources/scaled_pak.h"
#include "resources/unpack_resources.h"
#include "state/game.h"
#include "state/game_state.h"
#include "table/load_assets.h"

namespace zandivar {
namespace {

namespace fs = std::filesystem;

// A program folder holding only the shipped archive, as installed.
class ProgramFolder {
 public:
  ProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "zandivar-bench.XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    for (int k = 1; k <= kMaxRenderScale; ++k)
      fs::copy_file(fs::path(ZANDIVAR_BINARY_DIR) / ScaledPakName(k), path_ / ScaledPakName(k));
  }
  ~ProgramFolder() { fs::remove_all(path_); }
  std::string Path() const { return path_.string() + "/"; }

 private:
  fs::path path_;
};

SdlPlatformOptions BenchOptions() {
  SdlPlatformOptions o;
  o.AllowInvisibleDisplay = true;
  o.MessageSink = [](const std::string&, const std::string&) {};
  return o;
}

// A game set up with the default choices in a program folder of its own, at
// a render scale.
struct StartBench {
  explicit StartBench(int64_t steps) {
    g.AppPath = folder.Path();
    ApplyStartChoices(g, GameSettings{});
    InitGameState(g);
    g.RenderScale = PixelScale::InSteps(static_cast<int32_t>(steps));
    sys.SetRenderScale(g.RenderScale);
  }
  // The archive of the render scale, unpacked as the start does.
  void Unpack() {
    ScaledUnpacking unpacking(g, unpacker, log);
    unpacking.Begin();
    unpacking.Start();
    unpacking.Finish();
  }
  ProgramFolder folder;
  SdlPlatform sys{BenchOptions()};
  Game g{sys};
  ResourceUnpacker unpacker{folder.Path()};
  std::ostringstream log;
};

void BM_UnpackAndRemove(benchmark::State& state) {
  StartBench bench(state.range(0));
  for (auto _ : state) {
    bench.Unpack();
    RemoveUnpackedResources(bench.g, bench.unpacker);
  }
}
BENCHMARK(BM_UnpackAndRemove)->Arg(200)->Arg(360)->Arg(720)->Unit(benchmark::kMillisecond);

// First argument 1: the pictures are decoded ahead, and taken once that is
// done; 2: also resampled ahead, as the start does; the second is the render
// scale.
void BM_LoadAssets(benchmark::State& state) {
  StartBench bench(state.range(1));
  Game& g = bench.g;
  for (auto _ : state) {
    state.PauseTiming();
    bench.Unpack();
    state.ResumeTiming();
    if (state.range(0) == 1) bench.sys.DecodeAhead(PictureFiles(g));
    if (state.range(0) == 2)
      bench.sys.DecodeAhead(PictureFiles(g), PixelScale::Whole(g.PictureScale), g.RenderScale);
    LoadSounds(g);
    LoadImages(g);
    bench.sys.DecodeAhead({});
    state.PauseTiming();
    RemoveUnpackedResources(g, bench.unpacker);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAssets)
    ->Args({0, 200})
    ->Args({1, 200})
    ->Args({1, 360})
    ->Args({1, 720})
    ->Args({2, 360})
    ->Args({2, 720})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandivar
