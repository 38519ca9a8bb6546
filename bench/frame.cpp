// One whole frame as the frame update draws it (background, one state step,
// score-page tab, table, cursor) in the busiest state: 39 cards in the hands, a
// trick of three, the talon, the discard pile, three won piles, the trump card
// and the deck stack, on the real pictures from the built archive. Compared
// with a plain memcpy of the frame's bytes; so is the same table composed only
// where it changed. The argument is the render scale in steps of 1/200 of a
// pixel a unit: at 360 the frame is 1440 x 1080 pixels (a 1920 x 1080 screen),
// drawn from the 2x archive resampled. The SDL backend's part of a changed
// frame (finding the changed rows, converting them) is timed on top of it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flow/card_motion.h"
#include "flow/game_states.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/frame_upload.h"
#include "ratio_reporter.h"
#include "resources/scaled_pak.h"
#include "resources/unpack_resources.h"
#include "state/game.h"
#include "state/game_state.h"
#include "state/state_names.h"
#include "table/compute_layout.h"
#include "table/draw_table.h"
#include "table/frame_composer.h"
#include "table/load_assets.h"

namespace zandivar {
namespace {

struct BusyTable {
  HeadlessPlatform sys{1};
  Game g{sys};
  std::string error;

  explicit BusyTable(PixelScale scale) {
    sys.SetRenderScale(scale);
    g.RenderScale = scale;
    g.PictureScale = scale.WholeAbove();
    g.HandSize = 13;
    g.ResolutionTag = "800x600";
    g.DeckFolder = "Royal";
    ComputeLayout(g);
    InitGameState(g);
    sys.OpenDisplay(true);
    sys.Mouse();
    LoadPictures();
    if (!error.empty()) return;
    Lay();
  }

  // The archive is unpacked into a temporary folder, loaded, and removed.
  void LoadPictures() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path(ec) / "zandivar-bench-frame";
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    const std::string name = ScaledPakName(g.PictureScale);
    fs::copy_file(ZANDIVAR_BINARY_DIR "/" + name, dir / "res117.pak", ec);
    if (ec) {
      error = "no " + name + " in the build folder (build zandivar_assets)";
      return;
    }
    g.AppPath = dir.string() + "/";
    ResourceUnpacker unpacker(g.AppPath);
    try {
      g.ResourcePath = unpacker.Unpack(LoadedDeckFolder(g)).Tree->Root();
      LoadImages(g);
      unpacker.Remove(g.ResourcePath);
    } catch (const std::exception& e) {
      error = e.what();
    } catch (const ProgramExit&) {
      error = "a picture could not be loaded";
    }
    fs::remove_all(dir, ec);
  }

  static Card Placed(int id, int x, int y, bool faceUp) {
    Card c;
    c.CardIndex = id;
    c.XPos = static_cast<float>(x);
    c.YPos = static_cast<float>(y);
    c.HomeX = x;
    c.HomeY = y;
    c.InUse = true;
    c.FaceUp = faceUp;
    c.Width = 102;
    c.Height = 153;
    return c;
  }

  void Lay() {
    SetTableSlots(g);
    g.DeckX = g.DeckXChoices[0];
    g.DeckY = g.DeckYChoices[0];
    for (int i = 0; i < 13; ++i) {
      g.HandHuman[i] = Placed(i, g.HandX0 + i * g.HandStep0, g.HandY0, true);
      g.HandOne[i] = Placed(13 + i, g.HandX1 + i * g.HandStep1, g.HandY1, false);
      g.HandTwo[i] = Placed(26 + i, g.HandX2 + i * g.HandStep2, g.HandY2, false);
      g.Talon[i] = Placed(39 + i, g.TableMarginX + i % 12, g.TableMarginY + 235 + i % 8, false);
      g.DiscardPile[i] = Placed(i, g.DiscardBaseX - 15 + i % 12, g.HumanHandY - 10 + i % 8, false);
    }
    g.HandHuman[4].Selected = true;
    g.TalonCount = 13;
    g.DiscardCount = 13;
    for (int s = 0; s < 3; ++s) {
      g.TrickCards[s] = Placed(40 + s, g.TableSlots[s].X + 7, g.TableSlots[s].Y + 5, true);
      g.TrickCards[s].SlotIndex = s;
    }
    g.TrickCount = 3;
    const int pileX[3] = {g.WonPileX0, g.WonPileX1, g.WonPileX2};
    const int pileY[3] = {g.WonPileY0, g.WonPileY1 - 20, g.WonPileY2 - 20};
    for (int s = 0; s < 3; ++s)
      for (int i = 0; i < 12; ++i)
        g.WonPileOf(s)[i] = Placed(i, pileX[s] + i % 8, pileY[s] + i % 7, false);
    g.WonCount0 = g.WonCount1 = g.WonCount2 = 12;
    for (int i = 0; i < 52; ++i) g.Deck[i] = Placed(i, g.DeckX + g.DeckOffsetX - i, g.DeckY, false);
    g.Deck[51] = Placed(51, g.DeckX + g.DeckOffsetX, g.DeckY + 60, true);
    g.DeckPos = 1;
    // The human is due: the step looks at the table and waits.
    g.GameState = kStateNormalPlay;
    g.ActivePlayer = 0;
    g.WaitingForHuman = true;
    sys.SetCursor(420, 470);
    sys.PollMouse();
  }

  void Frame() {
    DrawBackground(g);
    StepGameState(g);
    DrawScorePageTab(g);
    DrawTable(g);
    DrawCursor(g);
  }
};

PixelScale ScaleOf(const benchmark::State& state) {
  return PixelScale::InSteps(static_cast<int32_t>(state.range(0)));
}

// The frame's bytes at the benchmark's scale.
int64_t FrameBytes(PixelScale s) {
  return int64_t{s.Pixel(800)} * s.Pixel(600) * 2;
}

void BM_WholeFrameBusiestTable(benchmark::State& state) {
  BusyTable table(ScaleOf(state));
  if (!table.error.empty()) {
    state.SkipWithError(table.error.c_str());
    return;
  }
  for (auto _ : state) {
    table.Frame();
    benchmark::DoNotOptimize(table.sys.BackBuffer().Row(300)[400]);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * FrameBytes(ScaleOf(state)));
}
BENCHMARK(BM_WholeFrameBusiestTable)->Arg(200)->Arg(400)->Arg(360)->Arg(720);

// The same table composed only where it changed, with more changing each
// frame than any frame of a match has: all 13 of the human's cards and the
// three trick cards move a step (as in the sorting and the trick's sweep), a
// selection frame comes or goes and the cursor moves. Frames alternate between
// two such pictures, so every frame changes.
struct ChangingTable {
  BusyTable table;
  FrameComposer composer;
  int64_t frame = 0;

  explicit ChangingTable(PixelScale scale) : table(scale) {
    if (table.error.empty()) Compose();  // the first frame is composed whole
  }

  void Compose() {
    Game& g = table.g;
    const float step = frame % 2 == 0 ? 6.0f : -6.0f;
    for (int i = 0; i < 13; ++i) g.HandHuman[i].XPos += step;
    for (int i = 0; i < 3; ++i) g.TrickCards[i].YPos -= step;
    g.HandHuman[7].Selected = !g.HandHuman[7].Selected;
    table.sys.SetCursor(420 + static_cast<int>(step), 470);
    table.sys.PollMouse();
    composer.Begin(table.sys.BackBuffer());
    table.Frame();
    composer.Finish(table.sys.BackBuffer());
    ++frame;
  }
};

void BM_ChangedFrameBusiestTable(benchmark::State& state) {
  ChangingTable t(ScaleOf(state));
  if (!t.table.error.empty()) {
    state.SkipWithError(t.table.error.c_str());
    return;
  }
  for (auto _ : state) {
    t.Compose();
    benchmark::DoNotOptimize(t.table.sys.BackBuffer().Row(300)[400]);
    benchmark::ClobberMemory();
  }
  int64_t pixels = 0;
  for (const Rect& r : t.composer.Changed()) pixels += int64_t{r.Width()} * r.Height();
  // The rectangles are in table units at any scale.
  state.counters["changed_share"] = static_cast<double>(pixels) / (800.0 * 600.0);
  state.SetBytesProcessed(state.iterations() * FrameBytes(ScaleOf(state)));
}
BENCHMARK(BM_ChangedFrameBusiestTable)->Arg(200)->Arg(400)->Arg(360)->Arg(720);

// The changed frame on its way to the display as the SDL backend sends it:
// composed, its changed rows found, and those converted to 32-bit pixels.
void BM_UploadChangedFrameBusiestTable(benchmark::State& state) {
  ChangingTable t(ScaleOf(state));
  if (!t.table.error.empty()) {
    state.SkipWithError(t.table.error.c_str());
    return;
  }
  const Surface& back = t.table.sys.BackBuffer();
  FrameUploadCache cache;
  std::vector<uint32_t> texture(static_cast<size_t>(back.Width()) * back.Height());
  cache.ChangedRows(back);
  int64_t rows = 0;
  for (auto _ : state) {
    t.Compose();
    const RowSpan span = cache.ChangedRows(back);
    for (int32_t y = span.First; y < span.Last; ++y)
      ExpandRowToXrgb(back.Row(y), texture.data() + static_cast<size_t>(y) * back.Width(),
                      back.Width());
    rows += span.Last - span.First;
    benchmark::DoNotOptimize(texture[texture.size() / 2]);
    benchmark::ClobberMemory();
  }
  state.counters["rows_sent"] =
      static_cast<double>(rows) / static_cast<double>(state.iterations()) / back.Height();
  state.SetBytesProcessed(state.iterations() * FrameBytes(ScaleOf(state)));
}
BENCHMARK(BM_UploadChangedFrameBusiestTable)->Arg(200)->Arg(360)->Arg(720);

// The frame's bytes (960,000 at scale 1) copied once.
void BM_FrameMemcpy(benchmark::State& state) {
  Surface src(800, 600, ScaleOf(state)), dst(800, 600, ScaleOf(state));
  src.Fill({0, 0, 800, 600}, 0x1234);
  for (auto _ : state) {
    std::memcpy(dst.MutablePixels().data(), src.Pixels().data(),
                src.Pixels().size() * sizeof(Pixel));
    benchmark::DoNotOptimize(dst.Row(300)[400]);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * FrameBytes(ScaleOf(state)));
}
BENCHMARK(BM_FrameMemcpy)->Arg(200)->Arg(400)->Arg(360)->Arg(720);

}  // namespace
}  // namespace zandivar

int main(int argc, char** argv) {
  return zandivar::RatioReporter::Main(
      argc, argv,
      {{"whole frame, busiest table", "BM_WholeFrameBusiestTable/200", "BM_FrameMemcpy/200"},
       {"changed frame, busiest table", "BM_ChangedFrameBusiestTable/200", "BM_FrameMemcpy/200"},
       {"whole frame at scale 2, busiest table", "BM_WholeFrameBusiestTable/400",
        "BM_FrameMemcpy/400"},
       {"changed frame at scale 2, busiest table", "BM_ChangedFrameBusiestTable/400",
        "BM_FrameMemcpy/400"},
       {"whole frame at 1440 x 1080, busiest table", "BM_WholeFrameBusiestTable/360",
        "BM_FrameMemcpy/360"},
       {"changed frame at 1440 x 1080, busiest table", "BM_ChangedFrameBusiestTable/360",
        "BM_FrameMemcpy/360"},
       {"changed frame sent at 1440 x 1080, busiest table", "BM_UploadChangedFrameBusiestTable/360",
        "BM_FrameMemcpy/360"},
       {"whole frame at 2880 x 2160, busiest table", "BM_WholeFrameBusiestTable/720",
        "BM_FrameMemcpy/720"},
       {"changed frame at 2880 x 2160, busiest table", "BM_ChangedFrameBusiestTable/720",
        "BM_FrameMemcpy/720"}});
}
