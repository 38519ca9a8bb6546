// The screen, read back from a real X server, shows the whole composition of
// the game's state after every key and in every phase: a seeded deal played on
// the SDL backend through its real input (xdotool), its pages and signs opened
// and closed, the window switched, resized, covered and put under a message
// box. The frame is composed only where it changed, as in the game; at each
// checkpoint the screen must equal the state drawn whole. On a screen of
// 1920 x 1080 the table is sharp: composed at the scale that fits the output
// (1440 x 1080 full screen, 1200 x 900 in the window), which follows each
// switch and resize as in the game, and shown one to one between bars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/render_scale_follower.h"
#include "app/scaled_unpacking.h"
#include "flow/deal_setup.h"
#include "flow/game_states.h"
#include "flow/play_aids.h"
#include "flow/shown_frame.h"
#include "flow/update_frame.h"
#include "platform/decode/picture_decode.h"
#include "platform/sdl/sdl_platform.h"
#include "resources/scaled_pak.h"
#include "resources/unpack_resources.h"
#include "sim/frame_moments.h"
#include "state/game_state.h"
#include "state/state_names.h"
#include "support/assets_fixture.h"
#include "support/temp_folder.h"
#include "table/compute_layout.h"
#include "table/frame_composer.h"
#include "table/load_assets.h"
#include "xvfb_server.h"

namespace zandivar {
namespace {

using sdltest::CoverScreen;
using sdltest::GrabScreen;
using sdltest::OnPath;
using sdltest::ScreenImage;
using sdltest::X11WindowOf;
using sdltest::XvfbServer;

// The real display and input, with a clock that moves one step a frame and a
// wall clock that stands still: the game runs as fast as it can draw, the same
// way every time.
class SteppedSdlPlatform : public SdlPlatform {
 public:
  using SdlPlatform::SdlPlatform;
  int64_t GetTickCount() override { return ms_; }
  LocalTime Now() override { return {12, 0}; }
  int64_t NextMinuteTick() override { return kNoDeadline; }
  void Advance(int64_t ms) { ms_ += ms; }

 private:
  int64_t ms_ = 0;
};

// Runs in the forked child: plays the script and writes one line a failure
// to `out`, then "done". With sharp, "Sharp table" is on.
class ReadbackRun {
 public:
  ReadbackRun(FILE* out, bool sharp) : out_(out), sharp_(sharp) {}

  int Run() {
    SdlPlatformOptions options;
    SteppedSdlPlatform sys(options);
    sys_ = &sys;
    Game g(sys);
    g_ = &g;
    follower_.emplace(g, unpacker_, log_);
    SetUp();
    Script();
    std::fprintf(out_, "done\n");
    std::fflush(out_);
    return 0;
  }

 private:
  void SetUp() {
    Game& g = *g_;
    sys_->Randomize(7);
    g.HandSize = 13;
    g.ResolutionTag = "800x600";
    g.DeckFolder = "Royal";
    g.ScreenWidth = 800;
    g.ScreenHeight = 600;
    g.FullScreen = true;
    g.ShowHints = true;
    g.SharpTable = sharp_;
    ComputeLayout(g);
    InitGameState(g);
    // The program's folder with the archives it ships, unpacked as the game
    // starts: at the scale that fits the screen.
    const std::filesystem::path built = std::filesystem::path(BuiltPakPath()).parent_path();
    for (int k = 1; k <= kMaxRenderScale; ++k)
      std::filesystem::copy_file(built / ScaledPakName(k), app_.File(ScaledPakName(k)));
    g.AppPath = app_.Path();
    g.RenderScale = ChooseRenderScale(g);
    sys_->OneToOne = sharp_;
    sys_->SetRenderScale(g.RenderScale);
    sys_->OpenDisplay(true);
    sys_->GiveMeInput();
    sys_->KeyBoard();
    sys_->Mouse();
    sys_->OpenSound();
    try {
      ScaledUnpacking unpacking(g, unpacker_, std::cerr);
      unpacking.Begin();
      unpacking.Start();
      unpacking.Finish();
      LoadSounds(g);
      LoadImages(g);
      RemoveUnpackedResources(g, unpacker_);
    } catch (const std::exception& e) {
      Fail(std::string("assets: ") + e.what());
    }
    sys_->SetSystemCursor(false);
    g.Composer = &composer_;
    Xdo("mousemove 700 250");
    // Deal 5, which the human deals: the contract menu is the human's.
    SetUpDeal(g);
    g.DealNumber = 4;
    g.FirstDealDone = true;
    g.FirstPlayer = SeatAbove(2);
    SetUpDeal(g);
  }

  void Script() {
    Game& g = *g_;
    Frames(40);
    Check("dealing");
    ExpectScale(360);  // 1440 x 1080
    Press(
        "Tab", [](const Game& x) { return x.ScoresShown; }, "scores over the dealing");
    Press(
        "Tab", [](const Game& x) { return !x.ScoresShown; }, "dealing again");

    Until([](const Game& x) { return x.ContractMenuOpen && HumanMayAct(x); });
    Check("the contract menu");
    Press(
        "F1", [](const Game& x) { return x.KeysPanelShown; }, "keys over the menu");
    Press(
        "space", [](const Game& x) { return !x.KeysPanelShown; }, "the menu again");
    Press(
        "p", [](const Game& x) { return x.GamePaused; }, "paused at the menu");
    Press(
        "p", [](const Game& x) { return !x.GamePaused; }, "the menu after the pause");
    Press(
        "c", [](const Game& x) { return !x.ContractMenuOpen; }, "");

    Until([](const Game& x) { return x.GameState == kStateSelectDiscard && HumanMayAct(x); });
    Check("the exchange");
    Press(
        "h", [](const Game& x) { return x.HintShown; }, "the hint in the exchange");
    Press(
        "r", [](const Game& x) { return x.GameState == kStateGatherHand; }, "");
    Until([](const Game& x) { return x.GameState == kStateSelectDiscard && HumanMayAct(x); });
    Check("the exchange, sorted");
    Press(
        "m", [](const Game& x) { return !x.SoundOn; }, "sound off");
    Press(
        "Return", [](const Game& x) { return !HumanMayAct(x); }, "");

    PlayCardsUntil([](const Game& x) { return x.LastTrickCount > 0 && x.TrickCount > 0; });
    Check("a trick");
    Xdo("keydown l");
    Until([](const Game& x) { return x.LastTrickHeld; });
    Check("the last trick held");
    Xdo("keyup l");
    Until([](const Game& x) { return !x.LastTrickHeld; });
    Check("the last trick let go");

    Press(
        "F11", [this](const Game&) { return !sys_->FullScreenShown(); }, "in a window");
    ExpectScale(300);  // a window of 1200 x 900
    Resize(800, 650, "a taller window");
    Resize(800, 600, "the window as it was");
    Cover("after an expose");
    Boxed("after a message box");
    Press(
        "F11", [this](const Game&) { return sys_->FullScreenShown(); }, "full screen again");

    PlayCardsUntil([](const Game& x) { return x.GameState == kStateEndOfMatch; });
    Frames(5);
    Check("the score page");
    (void)g;
  }

  // One frame of the game's loop, at the game's step, the table's scale
  // following the output as the main loop has it follow.
  void Frame() {
    sys_->Advance(1000 / 60);
    if (follower_->Follow(sys_->GetTickCount())) composer_.Invalidate();
    UpdateFrame(*g_);
    sys_->ProcessMessages();
  }
  // With the sharp table, the scale the table is drawn at (in steps).
  void ExpectScale(int steps) {
    if (sharp_ && g_->RenderScale != PixelScale::InSteps(steps))
      Fail("the table is drawn at " + std::to_string(g_->RenderScale.Steps()) + " steps, not " +
           std::to_string(steps));
  }
  // Frames until the table's scale is the one the output wants.
  void Fitted() {
    for (int i = 0; i < 200; ++i) {
      if (RenderScaleFitting(*g_, sys_->ShownOutputSize()) == g_->RenderScale) return Settle();
      Frame();
      usleep(2000);
    }
    Fail("the table's scale did not follow the output");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until done holds (the window system's events keep arriving meanwhile).
  bool Until(const std::function<bool(const Game&)>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done(*g_)) return true;
      Frame();
      if (i % 8 == 7) usleep(1000);
    }
    Fail("gave up waiting in state " + g_->GameState);
    return false;
  }
  void Xdo(const std::string& args) {
    if (std::system(("xdotool " + args).c_str()) != 0) Fail("xdotool " + args + " failed");
  }
  // A key pressed and let go as a person would; checked once its effect shows.
  void Press(const std::string& key, const std::function<bool(const Game&)>& effect,
             const std::string& checkpoint) {
    Xdo("key " + key);
    Until(effect, 2000);
    Settle();
    if (!checkpoint.empty()) Check(checkpoint);
  }
  // The human plays the first card it may, from the keyboard, whenever due.
  void PlayCardsUntil(const std::function<bool(const Game&)>& done) {
    Until([&](const Game& x) {
      if (done(x)) return true;
      if (HumanMayAct(x) && x.GameState == kStateNormalPlay) {
        Xdo("key Right Return");
        Until([](const Game& y) { return !HumanMayAct(y); }, 2000);
      }
      return false;
    });
  }
  // A few frames with waits between them, for the window system's events.
  void Settle() {
    for (int i = 0; i < 6; ++i) {
      usleep(5000);
      Frame();
    }
  }
  void Resize(int w, int h, const std::string& checkpoint) {
    SDL_Window* window = sys_->Window();
    Xdo("windowsize " + std::to_string(X11WindowOf(window)) + " " + std::to_string(w) + " " +
        std::to_string(h));
    for (int i = 0; i < 200; ++i) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window, &ww, &wh);
      if (ww == w && wh == h) break;
      usleep(5000);
      Frame();
    }
    Settle();
    Check(checkpoint);
  }
  // A window of another program over part of the game's, and gone again.
  void Cover(const std::string& checkpoint) {
    if (!CoverScreen(getenv("DISPLAY"), 150, 200, 400, 300, 100)) Fail("cannot cover the screen");
    Settle();
    Check(checkpoint);
  }
  // A message box over the game window, answered by another process with
  // Return sent to the box (without a window manager the box has no focus).
  void Boxed(const std::string& checkpoint) {
    const pid_t answer = fork();
    if (answer == 0) {
      for (int i = 0; i < 200; ++i) {
        usleep(50000);
        FILE* p = popen("xwininfo -root -tree", "r");
        if (!p) continue;
        char line[512];
        unsigned long box = 0;
        while (std::fgets(line, sizeof line, p))
          if (std::strstr(line, "\"Readback box\"")) box = std::strtoul(line, nullptr, 16);
        pclose(p);
        const std::string key = "xdotool key --window " + std::to_string(box) + " Return";
        if (box != 0 && std::system(key.c_str()) == 0) _exit(0);
      }
      _exit(1);
    }
    sys_->MessageBox("The game goes on after this.", "Readback box");
    int status = 0;
    waitpid(answer, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("the message box was not answered");
    Settle();
    Check(checkpoint);
  }

  // The screen against the state drawn whole: the picture where the
  // letterbox puts it, one to one, black bars around it.
  void Check(const std::string& checkpoint) {
    Fitted();
    const ScreenImage shot = GrabScreen(getenv("DISPLAY"));
    FrameComposer* composer = g_->Composer;
    g_->Composer = nullptr;
    DrawShownFrame(*g_);
    g_->Composer = composer;
    const Surface& whole = sys_->BackBuffer();

    int wx = 0, wy = 0, ww = 0, wh = 0;
    SDL_GetWindowPosition(sys_->Window(), &wx, &wy);
    SDL_GetWindowSize(sys_->Window(), &ww, &wh);
    // Shown by whole factors when sharp, else fitted: either way at 1.
    const int w = whole.Width(), h = whole.Height();
    const bool oneToOne =
        ww >= w && wh >= h &&
        (sharp_ ? std::min(ww / w, wh / h) == 1 : std::min(ww * h, wh * w) == w * h);
    if (!oneToOne) {
      Fail(checkpoint + ": the window is " + std::to_string(ww) + " x " + std::to_string(wh) +
           ", not shown one to one");
      return;
    }
    const int px = wx + (ww - w) / 2, py = wy + (wh - h) / 2;
    int wrong = 0, left = ww, top = wh, right = -1, bottom = -1;
    for (int y = wy; y < wy + wh && y < shot.Height; ++y)
      for (int x = wx; x < wx + ww && x < shot.Width; ++x) {
        uint32_t expected = 0;
        const bool picture = x >= px && x < px + w && y >= py && y < py + h;
        if (picture) {
          unsigned char r = 0, gr = 0, b = 0;
          ExpandRgb565(whole.Row(y - py)[x - px], r, gr, b);
          expected = (uint32_t{r} << 16) | (uint32_t{gr} << 8) | b;
        }
        if (shot.At(x, y) == expected) continue;
        ++wrong;
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x), bottom = std::max(bottom, y);
      }
    if (wrong > 0)
      Fail(checkpoint + ": " + std::to_string(wrong) + " pixels differ, within (" +
           std::to_string(left) + ", " + std::to_string(top) + ") - (" + std::to_string(right) +
           ", " + std::to_string(bottom) + "), state " + g_->GameState);
  }

  void Fail(const std::string& what) {
    std::fprintf(out_, "%s\n", what.c_str());
    std::fflush(out_);
  }

  FILE* out_;
  bool sharp_;
  SteppedSdlPlatform* sys_ = nullptr;
  Game* g_ = nullptr;
  FrameComposer composer_;
  TempFolder app_;
  ResourceUnpacker unpacker_{app_.Path()};
  std::ostringstream log_;
  std::optional<RenderScaleFollower> follower_;
};

// The screens: 100 rows taller than the table (full screen shows it one to
// one between bars, a window of 800 x 600 shows it in place), and 1920 x 1080
// with the sharp table.
struct ReadbackScreen {
  const char* Size;
  bool Sharp;
};

class ScreenReadback : public ::testing::TestWithParam<ReadbackScreen> {};

TEST_P(ScreenReadback, EveryCheckpointShowsTheStateDrawnWhole) {
  for (const char* tool : {"Xvfb", "xdotool", "xwininfo"})
    if (!OnPath(tool)) GTEST_SKIP() << tool << " not installed";
  XvfbServer server(GetParam().Size);
  ASSERT_NE(server.Display(), "") << "Xvfb did not start";

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    close(fds[0]);
    setenv("DISPLAY", server.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FILE* out = fdopen(fds[1], "w");
    try {
      ReadbackRun run(out, GetParam().Sharp);
      _exit(run.Run());
    } catch (const ProgramExit&) {
      std::fprintf(out, "the game ended early\n");
      std::fflush(out);
      _exit(2);
    }
  }
  close(fds[1]);
  FILE* in = fdopen(fds[0], "r");
  std::vector<std::string> lines;
  char line[1024];
  while (std::fgets(line, sizeof line, in)) {
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    lines.push_back(text);
  }
  std::fclose(in);
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_FALSE(lines.empty()) << "the game process wrote nothing";
  EXPECT_EQ(lines.back(), "done") << "the script did not finish";
  for (const std::string& l : lines)
    if (l != "done") ADD_FAILURE() << l;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenReadback,
                         ::testing::Values(ReadbackScreen{"800x700", false},
                                           ReadbackScreen{"1920x1080", true}),
                         [](const ::testing::TestParamInfo<ReadbackScreen>& p) {
                           return p.param.Sharp ? "Sharp1920x1080" : "Plain800x700";
                         });

}  // namespace
}  // namespace zandivar
