// The start-up's work between the Start button and the first frame that does
// not wait on the display: unpacking the shipped archive into a fresh tree,
// loading the sounds and pictures from it (decoded ahead on threads, as while
// the window opens, or one by one), and removing the tree.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/scaled_unpacking.h"
#include "app/start_choices.h"
#include "platform/sdl/sdl_platform.h"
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
    fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", path_ / "res117.pak");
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

// A game set up with the default choices in a program folder of its own.
struct StartBench {
  StartBench() {
    g.AppPath = folder.Path();
    ApplyStartChoices(g, GameSettings{});
    InitGameState(g);
  }
  ProgramFolder folder;
  SdlPlatform sys{BenchOptions()};
  Game g{sys};
  ResourceUnpacker unpacker{folder.Path()};
};

void BM_UnpackAndRemove(benchmark::State& state) {
  StartBench bench;
  for (auto _ : state) {
    UnpackResources(bench.g, bench.unpacker);
    RemoveUnpackedResources(bench.g, bench.unpacker);
  }
}
BENCHMARK(BM_UnpackAndRemove)->Unit(benchmark::kMillisecond);

// Arg 1: the pictures are decoded ahead, and taken once that is done.
void BM_LoadAssets(benchmark::State& state) {
  StartBench bench;
  Game& g = bench.g;
  for (auto _ : state) {
    state.PauseTiming();
    UnpackResources(g, bench.unpacker);
    state.ResumeTiming();
    if (state.range(0)) bench.sys.DecodeAhead(PictureFiles(g));
    LoadSounds(g);
    LoadImages(g);
    bench.sys.DecodeAhead({});
    state.PauseTiming();
    RemoveUnpackedResources(g, bench.unpacker);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAssets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandivar
