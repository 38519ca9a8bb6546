// zandivar-sim --seed S --matches N
//
// Plays N whole matches headless through the frame update, with the scripted
// human at seat 0, and writes every event as one JSON object per line to
// standard output (docs/transcript.md). The same seed gives the same transcript.
// Exit status: 0 done, 1 a rule of the game was broken or a match stalled,
// 2 invalid arguments.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "sim/match_runner.h"
#include "sim/scripted_player.h"
#include "sim/transcript_writer.h"

namespace {

constexpr int kMaxMatches = 100000;

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: zandivar-sim --seed S --matches N\n"
               "  plays N whole matches (1..%d) headless with a scripted human and\n"
               "  writes the events as JSON lines to standard output; S is a whole\n"
               "  number 0..18446744073709551615 that fixes the cards and the play\n",
               kMaxMatches);
}

template <typename T>
bool ParseWhole(const char* text, T& value) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && ptr == end && ptr != text;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 0;
  int matches = 0;
  bool haveSeed = false, haveMatches = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      return 0;
    }
    if ((arg == "--seed" || arg == "--matches") && i + 1 < argc) {
      const char* value = argv[++i];
      if (arg == "--seed") {
        haveSeed = ParseWhole(value, seed);
        if (!haveSeed) break;
      } else {
        haveMatches = ParseWhole(value, matches) && matches >= 1 && matches <= kMaxMatches;
        if (!haveMatches) break;
      }
      continue;
    }
    haveSeed = false;  // unknown argument or a missing value
    break;
  }
  if (!haveSeed || !haveMatches) {
    Usage(stderr);
    return 2;
  }

  std::ios::sync_with_stdio(false);
  zandivar::TranscriptWriter transcript(std::cout);
  zandivar::MatchRunner match(seed, false, &transcript);
  zandivar::ScriptedPlayer player(match.Sys, seed);
  match.Player = &player;
  const bool finished = match.RunMatches(matches);
  std::cout.flush();

  for (const std::string& f : match.Checker.Failures()) std::cerr << "rule broken: " << f << "\n";
  if (!finished) {
    std::cerr << "the match stalled at deal " << match.G.DealNumber << " in state \""
              << match.G.GameState << "\"\n";
    return 1;
  }
  return match.Checker.Failures().empty() ? 0 : 1;
}
