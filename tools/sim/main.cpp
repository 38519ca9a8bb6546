// zandivar-sim --seed S --matches N [--seats=H,A,B]
// zandivar-sim --study --seed S --matches N
// zandivar-sim --study-table [FILE...]
//
// Plays N whole matches headless through the frame update, with the scripted
// human at seat 0, and writes every event as one JSON object per line to
// standard output (docs/transcript.md). The same seed gives the same transcript.
// --seats gives each seat's strength; the scripted human then plays the hints
// at its seat's strength. --study plays the strength study's three line-ups on
// the same deals for the seeds S to S + N - 1 and writes one line per match;
// --study-table reads such lines (from the files, or standard input) and writes
// the study's table.
// Exit status: 0 done, 1 a rule of the game was broken or a match stalled,
// 2 invalid arguments.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "sim/line_up.h"
#include "sim/match_runner.h"
#include "sim/scripted_player.h"
#include "sim/strength_study.h"
#include "sim/study_table.h"
#include "sim/transcript_writer.h"

namespace {

constexpr int kMaxMatches = 100000;

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: zandivar-sim --seed S --matches N [--seats=H,A,B]\n"
               "       zandivar-sim --study --seed S --matches N\n"
               "       zandivar-sim --study-table [FILE...]\n"
               "  plays N whole matches (1..%d) headless with a scripted human and\n"
               "  writes the events as JSON lines to standard output; S is a whole\n"
               "  number 0..18446744073709551615 that fixes the cards and the play.\n"
               "  --seats: the strength of seat 0 (the scripted human, who then plays\n"
               "  the hints), 1 and 2, each classic or expert.\n"
               "  --study: for each seed S..S+N-1 one match of each line-up\n"
               "  classic,classic,classic  classic,expert,expert  expert,classic,classic\n"
               "  on the same deals, one JSON line per match.\n"
               "  --study-table: the table of such lines, from the files or standard input\n",
               kMaxMatches);
}

template <typename T>
bool ParseWhole(const char* text, T& value) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && ptr == end && ptr != text;
}

int Table(const std::vector<std::string>& files) {
  std::vector<zandivar::StudyMatch> matches;
  auto read = [&](std::istream& in) {
    for (std::string line; std::getline(in, line);) {
      zandivar::StudyMatch m;
      if (zandivar::ParseStudyLine(line, m)) matches.push_back(m);
    }
  };
  if (files.empty()) read(std::cin);
  for (const std::string& f : files) {
    std::ifstream in(f);
    if (!in) {
      std::cerr << "cannot read " << f << "\n";
      return 2;
    }
    read(in);
  }
  std::cout << zandivar::StudyTable(matches);
  return 0;
}

int Study(uint64_t seed, int matches) {
  bool broken = false;
  for (int i = 0; i < matches; ++i) {
    for (const zandivar::LineUp& seats : zandivar::kStudyLineUps) {
      const zandivar::StudyMatch m =
          zandivar::PlayStudyMatch(seed + static_cast<uint64_t>(i), seats);
      for (const std::string& f : m.Failures) std::cerr << "rule broken: " << f << "\n";
      if (!m.Finished) std::cerr << "the match of seed " << m.Seed << " stalled\n";
      broken = broken || !m.Failures.empty() || !m.Finished;
      std::cout << zandivar::StudyLine(m) << "\n" << std::flush;
    }
  }
  return broken ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 0;
  int matches = 0;
  bool haveSeed = false, haveMatches = false, study = false, valid = true;
  std::optional<zandivar::LineUp> seats;
  for (int i = 1; i < argc && valid; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      return 0;
    }
    if (arg == "--study-table" && i == 1)
      return Table(std::vector<std::string>(argv + 2, argv + argc));
    if (arg == "--study") {
      study = true;
    } else if (arg.rfind("--seats=", 0) == 0) {
      seats = zandivar::ParseLineUp(arg.substr(8));
      valid = seats.has_value();
    } else if ((arg == "--seed" || arg == "--matches") && i + 1 < argc) {
      const char* value = argv[++i];
      if (arg == "--seed") {
        valid = haveSeed = ParseWhole(value, seed);
      } else {
        valid = haveMatches = ParseWhole(value, matches) && matches >= 1 && matches <= kMaxMatches;
      }
    } else {
      valid = false;  // unknown argument or a missing value
    }
  }
  if (!valid || !haveSeed || !haveMatches || (study && seats)) {
    Usage(stderr);
    return 2;
  }

  std::ios::sync_with_stdio(false);
  if (study) return Study(seed, matches);
  zandivar::TranscriptWriter transcript(std::cout);
  zandivar::MatchRunner match(seed, false, &transcript);
  std::optional<zandivar::ScriptedPlayer> player;
  if (seats) {
    zandivar::SeatLineUp(match.G, *seats, seed);
    player.emplace(match.Sys, seed, zandivar::HintHabits());
  } else {
    player.emplace(match.Sys, seed);
  }
  match.Player = &*player;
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
