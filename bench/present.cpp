// One frame's way to the screen through the SDL backend: comparing the back
// buffer with the last frame, uploading it to the RGB565 texture, drawing it
// letterboxed and presenting (the backend never paces; the main loop does). Runs on SDL's dummy
// video driver (software renderer) unless SDL_VIDEODRIVER names another one, e.g. "offscreen" for
// the OpenGL renderer or "x11" under a display.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/sdl/sdl_platform.h"

namespace zandivar {
namespace {

SdlPlatformOptions BenchOptions() {
  SdlPlatformOptions o;
  o.AllowInvisibleDisplay = true;
  o.MessageSink = [](const std::string&, const std::string&) {};
  return o;
}

void OpenDisplay(SdlPlatform& sys) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  sys.OpenDisplay(false);  // an 800 x 600 window: no scaling
}

// Every frame differs (cards moving): compare, upload, draw, present.
void BM_PresentChangedFrame(benchmark::State& state) {
  SdlPlatform sys(BenchOptions());
  OpenDisplay(sys);
  Pixel n = 0;
  for (auto _ : state) {
    sys.BackBuffer().MutableRow(300)[n % 800] = n;
    ++n;
    sys.Present();
  }
  state.counters["uploads"] = static_cast<double>(sys.FrameUploads());
}
BENCHMARK(BM_PresentChangedFrame)->Unit(benchmark::kMicrosecond);

// The table while the game waits for the player: only the comparison remains.
void BM_PresentUnchangedFrame(benchmark::State& state) {
  SdlPlatform sys(BenchOptions());
  OpenDisplay(sys);
  sys.Present();
  for (auto _ : state) sys.Present();
  state.counters["uploads"] = static_cast<double>(sys.FrameUploads());
}
BENCHMARK(BM_PresentUnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandivar
