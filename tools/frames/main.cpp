// zandivar-frames --out DIR [--seed S] [--deck Royal|Roya2] [--pak FILE]
//
// Plays one match headless through the frame update, with the real pictures
// and the scripted human at seat 0, and writes the frame of each chosen moment
// (mid-deal, two discards selected, the contract menu, a whole trick, the score
// page after deals 1, 10 and 12) as DIR/<moment>.png. It reports any magenta
// (colour-key) pixel left on a frame. Exit status: 0 done, 1 a moment was not
// reached, a rule was broken or a file could not be written, 2 invalid arguments.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/decode/picture_decode.h"
#include "sim/frame_moments.h"
#include "sim/match_runner.h"
#include "sim/scripted_player.h"

namespace {

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: zandivar-frames --out DIR [--seed S] [--deck Royal|Roya2] [--pak FILE]\n"
               "  plays one seeded match headless and writes PNG frames of chosen\n"
               "  moments into DIR (created if needed); the same seed gives the same frames\n");
}

int MagentaPixels(const zandivar::Surface& s) {
  int n = 0;
  for (const zandivar::Pixel p : s.Pixels()) n += p == zandivar::kKeyMagenta;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zandivar;
  uint64_t seed = 1;
  std::string out, deck = "Royal", pak = std::string(ZANDIVAR_BINARY_DIR) + "/res117.pak";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      return 0;
    }
    if (i + 1 >= argc) {
      Usage(stderr);
      return 2;
    }
    const char* value = argv[++i];
    if (arg == "--out") {
      out = value;
    } else if (arg == "--pak") {
      pak = value;
    } else if (arg == "--deck" &&
               (std::strcmp(value, "Royal") == 0 || std::strcmp(value, "Roya2") == 0)) {
      deck = value;
    } else if (arg == "--seed") {
      const char* end = value + std::strlen(value);
      auto [ptr, ec] = std::from_chars(value, end, seed);
      if (ec != std::errc() || ptr != end || ptr == value) {
        Usage(stderr);
        return 2;
      }
    } else {
      Usage(stderr);
      return 2;
    }
  }
  if (out.empty()) {
    Usage(stderr);
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (!std::filesystem::is_directory(out, ec)) {
    std::fprintf(stderr, "zandivar-frames: cannot create the folder %s\n", out.c_str());
    return 1;
  }

  MatchRunner fx(seed);
  PlayerHabits habits;
  habits.PassExchange = 0;   // the human always exchanges, so its selection can be seen
  habits.PausePerFrame = 0;  // a paused frame is not drawn
  ScriptedPlayer player(fx.Sys, seed, habits);
  fx.Player = &player;
  fx.G.DeckFolder = deck;
  if (const std::string error = LoadPicturesFromPak(fx.G, pak); !error.empty()) {
    std::fprintf(stderr, "zandivar-frames: %s\n", error.c_str());
    return 1;
  }
  fx.G.DrawingEnabled = true;

  int status = 0;
  std::vector<FrameMoment> moments = TableMoments();
  std::vector<bool> taken(moments.size(), false);
  size_t left = moments.size();
  const int64_t maxFrames = 12 * 20000;
  while (left > 0 && fx.Frames < maxFrames) {
    fx.Frame();
    for (size_t m = 0; m < moments.size(); ++m) {
      if (taken[m] || !moments[m].Reached(fx.G)) continue;
      taken[m] = true;
      --left;
      const std::string file = out + "/" + moments[m].Name + ".png";
      if (!SaveSurfacePng(fx.Sys.LastFrame(), file)) {
        std::fprintf(stderr, "zandivar-frames: cannot write %s\n", file.c_str());
        status = 1;
        continue;
      }
      const int magenta = MagentaPixels(fx.Sys.LastFrame());
      std::printf("%s  frame %lld, deal %d, %s%s\n", file.c_str(),
                  static_cast<long long>(fx.Frames), fx.G.DealNumber, fx.G.GameState.c_str(),
                  magenta ? (", " + std::to_string(magenta) + " magenta pixels").c_str() : "");
      if (magenta) status = 1;
    }
  }
  for (size_t m = 0; m < moments.size(); ++m) {
    if (taken[m]) continue;
    std::fprintf(stderr, "zandivar-frames: the match never reached %s\n", moments[m].Name.c_str());
    status = 1;
  }
  for (const std::string& f : fx.Checker.Failures()) {
    std::fprintf(stderr, "zandivar-frames: %s\n", f.c_str());
    status = 1;
  }
  return status;
}
