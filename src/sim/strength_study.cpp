/*
 * Plays one whole match between seats of given strengths, keeps its deal scores, and turns the
 * result into one JSON line and back. A recorder hears of each scored deal, stores the three
 * scores in the match and reseeds the platform for the next shuffle. The text helpers read the
 * flat layout that StudyLine writes and are no general JSON parser.
 */
#include "sim/strength_study.h"

#include <sstream>

#include "sim/match_runner.h"
#include "sim/scripted_player.h"

namespace zandivar {
namespace {

constexpr SeatStrength kC = SeatStrength::Classic, kE = SeatStrength::Expert;

// The game's random source for the deal after `deals` deals of the seed's match.
uint64_t DealSeed(uint64_t seed, int deals) {
  // The sum differs for each deal of a seed and the mixing steps are invertible, so two deals of
  // one match never share a result. Unsigned overflow simply wraps.
  uint64_t x = seed * 0x9e3779b97f4a7c15ULL + static_cast<uint64_t>(deals) + 1;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// Keeps the deal scores and gives the game's random source its next seed once
// a deal is scored; the next shuffle is the first draw after it.
class DealRecorder : public FlowObserver {
 public:
  DealRecorder(uint64_t seed, StudyMatch& match) : seed_(seed), match_(match) {}
  // Null until the runner, whose constructor already takes this recorder, exists; without it
  // scores are kept but nothing is reseeded.
  HeadlessPlatform* Sys = nullptr;

  void DealScored(const Game& g) override {
    match_.DealScores.push_back({g.DealScore[0], g.DealScore[1], g.DealScore[2]});
    if (Sys) Sys->Randomize(DealSeed(seed_, g.DealsPlayed));
  }

 private:
  uint64_t seed_;
  StudyMatch& match_;
};

// Nesting is lost: "[[5,-3,1],[0,2,-2]]" gives 5, -3, 1, 0, 2, -2, and the caller regroups by
// three.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> out;
  std::string digits;
  // The added space ends a number that stands last in the text.
  for (char c : text + " ") {
    if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) {
      digits += c;
    } else if (!digits.empty()) {
      out.push_back(std::stoi(digits));
      digits.clear();
    }
  }
  return out;
}

// The text of a member's value: from after "name": to the end of its brackets
// or quotes.
std::string Member(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const size_t at = line.find(key);
  if (at == std::string::npos) return "";
  size_t i = at + key.size();
  const size_t start = i;
  int depth = 0;
  bool quoted = false;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '[') ++depth;
    if (c == ']') --depth;
    // A closing bracket has lowered the depth by now, so it stays in the value; commas inside a
    // list are passed over.
    if (depth == 0 && (c == ',' || c == '}')) break;
  }
  return line.substr(start, i - start);
}

}  // namespace

// StudyTable reads these by position: 0 is the baseline of both comparisons, 1 changes the
// opponents, 2 the human's seat.
const std::array<LineUp, 3> kStudyLineUps = {LineUp{kC, kC, kC}, LineUp{kC, kE, kE},
                                             LineUp{kE, kC, kC}};

StudyMatch PlayStudyMatch(uint64_t seed, const LineUp& seats) {
  StudyMatch m;
  m.Seed = seed;
  m.Seats = seats;
  DealRecorder recorder(seed, m);
  MatchRunner runner(seed, false, &recorder);
  recorder.Sys = &runner.Sys;
  SeatLineUp(runner.G, seats, seed);
  ScriptedPlayer player(runner.Sys, seed, HintHabits());
  runner.Player = &player;
  m.Finished = runner.RunMatches(1);
  m.Totals = {runner.G.TotalScore0, runner.G.TotalScore1, runner.G.TotalScore2};
  m.HumanWon = m.Totals[0] >= m.Totals[1] && m.Totals[0] >= m.Totals[2];
  m.Failures = runner.Checker.Failures();
  return m;
}

std::string StudyLine(const StudyMatch& m) {
  std::ostringstream out;
  out << "{\"seed\":" << m.Seed << ",\"seats\":\"" << LineUpName(m.Seats) << "\",\"totals\":["
      << m.Totals[0] << "," << m.Totals[1] << "," << m.Totals[2]
      << "],\"won\":" << (m.HumanWon ? "true" : "false") << ",\"deals\":[";
  for (size_t d = 0; d < m.DealScores.size(); ++d) {
    const auto& s = m.DealScores[d];
    out << (d ? "," : "") << "[" << s[0] << "," << s[1] << "," << s[2] << "]";
  }
  out << "]}";
  return out.str();
}

bool ParseStudyLine(const std::string& line, StudyMatch& m) {
  const std::string seed = Member(line, "seed");
  const std::string seats = Member(line, "seats");
  const std::vector<int> totals = Numbers(Member(line, "totals"));
  const std::vector<int> deals = Numbers(Member(line, "deals"));
  const std::string won = Member(line, "won");
  // The substr below needs both quotes and the loop needs whole threes; an empty deal list passes.
  // Since m is written only afterwards, a false return leaves it as it was.
  if (seed.empty() || seats.size() < 2 || totals.size() != 3 || deals.size() % 3 != 0) return false;
  const std::optional<LineUp> lineUp = ParseLineUp(seats.substr(1, seats.size() - 2));
  if (!lineUp) return false;
  m = StudyMatch{};
  m.Seed = std::stoull(seed);
  m.Seats = *lineUp;
  m.Totals = {totals[0], totals[1], totals[2]};
  for (size_t i = 0; i < deals.size(); i += 3)
    m.DealScores.push_back({deals[i], deals[i + 1], deals[i + 2]});
  m.HumanWon = won == "true";
  // The line carries neither Finished nor Failures, so a parsed match counts as finished, with no
  // failures listed.
  m.Finished = true;
  return true;
}

}  // namespace zandivar
