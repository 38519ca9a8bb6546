#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/line_up.h"

namespace zandivar {

// The line-ups of the duplicate study, in this order: Classic everywhere; a
// Classic human's seat against Expert opponents; an Expert human's seat
// against Classic opponents.
extern const std::array<LineUp, 3> kStudyLineUps;

// One match of the study: its seed, line-up, every deal's scores, the totals,
// and whether the human's seat won (a tie for the best total counts as won).
struct StudyMatch {
  uint64_t Seed = 0;
  LineUp Seats{};
  std::vector<std::array<int, 3>> DealScores;
  std::array<int, 3> Totals{};
  bool HumanWon = false;
  std::vector<std::string> Failures;  // rules the invariant checker found broken
  bool Finished = false;
};

// Plays one whole match headless with the seats at their strengths, the
// scripted human playing the hints. Every line-up of a seed gets the same
// deals: the game's random source starts from the seed and is seeded again
// from it after each deal, before the next shuffle, so the cards do not depend
// on how the deal before was played.
StudyMatch PlayStudyMatch(uint64_t seed, const LineUp& seats);

// One match as one JSON line, and back (false for a line that is not one).
std::string StudyLine(const StudyMatch& m);
bool ParseStudyLine(const std::string& line, StudyMatch& m);

}  // namespace zandivar
