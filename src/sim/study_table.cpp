/*
 * Sums up study matches as two Markdown tables. Matches are first sorted by line-up, for the plain
 * averages, and by seed, for the paired comparisons; those that fit no study line-up are ignored.
 * Each figure goes through Estimated for its mean and interval and through Shown for its text. The
 * match is the unit of every sample, not the deal.
 */
#include "sim/study_table.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace zandivar {
namespace {

constexpr double kZ = 1.959964;  // two-sided 95 %

// Mean and the half-width of its 95 % interval.
struct Estimate {
  double Mean = 0;
  double Half = 0;
};

// The values 1 and 3 give mean 2, ss 2 and half-width 1.96 * sqrt(2 / 1 / 2) = 1.96. No values
// give zeros, and a single one keeps half-width 0.
Estimate Estimated(const std::vector<double>& xs) {
  Estimate e;
  const double n = static_cast<double>(xs.size());
  if (n < 1) return e;
  for (double x : xs) e.Mean += x / n;
  if (n < 2) return e;
  double ss = 0;
  for (double x : xs) ss += (x - e.Mean) * (x - e.Mean);
  e.Half = kZ * std::sqrt(ss / (n - 1) / n);
  return e;
}

// Mean 0.5 and half-width 0.25 at scale 12 with one decimal read "+6.0 ± 3.0"; the sign is always
// printed.
std::string Shown(const Estimate& e, double scale, int decimals, const char* unit = "") {
  char text[64];
  std::snprintf(text, sizeof text, "%+.*f ± %.*f%s", decimals, e.Mean * scale, decimals,
                e.Half * scale, unit);
  return text;
}

std::string Name(const LineUp& seats) {
  auto one = [](SeatStrength s) { return s == SeatStrength::Expert ? "Expert" : "Classic"; };
  std::string opponents = one(seats[1]);
  if (seats[2] != seats[1]) opponents += std::string(" and ") + one(seats[2]);
  return std::string(one(seats[0])) + " vs " + opponents;
}

}  // namespace

std::string StudyTable(const std::vector<StudyMatch>& matches) {
  // By seed, the match of each study line-up.
  std::map<uint64_t, std::array<const StudyMatch*, 3>> bySeed;
  std::array<std::vector<const StudyMatch*>, 3> byLineUp;
  for (const StudyMatch& m : matches) {
    for (size_t k = 0; k < kStudyLineUps.size(); ++k) {
      if (m.Seats != kStudyLineUps[k]) continue;
      // A new seed starts with three null pointers, which mark missing line-ups later. A repeated
      // seed and line-up replaces the pointer here but adds another entry to byLineUp.
      bySeed[m.Seed][k] = &m;
      byLineUp[k].push_back(&m);
    }
  }

  std::string out =
      "| Human's seat vs opponents | Matches | Deal score: human's seat | seat 1 | seat 2 | "
      "Human's match total | Human's match wins |\n|---|---|---|---|---|---|---|\n";
  for (size_t k = 0; k < kStudyLineUps.size(); ++k) {
    std::array<std::vector<double>, 3> deal;
    std::vector<double> wins;
    for (const StudyMatch* m : byLineUp[k]) {
      // Average over the 12 deals of a match: a total of 36 counts as 3.0. Scaling the estimate by
      // 12 below gives the match total back.
      for (size_t s = 0; s < 3; ++s) deal[s].push_back(m->Totals[s] / 12.0);
      wins.push_back(m->HumanWon ? 1 : 0);
    }
    out += "| " + Name(kStudyLineUps[k]) + " | " + std::to_string(byLineUp[k].size()) + " | " +
           Shown(Estimated(deal[0]), 1, 2) + " | " + Shown(Estimated(deal[1]), 1, 2) + " | " +
           Shown(Estimated(deal[2]), 1, 2) + " | " + Shown(Estimated(deal[0]), 12, 1) + " | " +
           Shown(Estimated(wins), 100, 1, " %") + " |\n";
  }

  // Paired on the seeds that have all three line-ups.
  std::vector<double> scoreGain, winsA, winsB, winChange;
  for (const auto& [seed, m] : bySeed) {
    if (!m[0] || !m[1] || !m[2]) continue;
    scoreGain.push_back((m[2]->Totals[0] - m[0]->Totals[0]) / 12.0);
    winsA.push_back(m[0]->HumanWon ? 1 : 0);
    winsB.push_back(m[1]->HumanWon ? 1 : 0);
    winChange.push_back(winsB.back() - winsA.back());
  }
  const Estimate gain = Estimated(scoreGain);
  const Estimate change = Estimated(winChange);
  const Estimate a = Estimated(winsA), b = Estimated(winsB);
  // The cut in wins, 1 - b/a, with its interval by the delta method.
  Estimate cut;
  // Guards the divisions by a.Mean and n - 1; otherwise the cut stays 0 and its target is not met.
  if (a.Mean > 0 && winsA.size() > 1) {
    const double n = static_cast<double>(winsA.size());
    const double r = b.Mean / a.Mean;
    double va = 0, vb = 0, cov = 0;
    for (size_t i = 0; i < winsA.size(); ++i) {
      va += (winsA[i] - a.Mean) * (winsA[i] - a.Mean);
      vb += (winsB[i] - b.Mean) * (winsB[i] - b.Mean);
      cov += (winsA[i] - a.Mean) * (winsB[i] - b.Mean);
    }
    // The bracket is the sum of squares of B's deviations less r times A's; n - 1 makes it a
    // variance and n that of a mean. With A = 1,1,0,0 and B = 1,0,0,0, r is 0.5, va 1, vb 0.75 and
    // cov 0.5, so var is 0.5 / 3 / 4 / 0.25 = 0.167 and the cut 50 % ± 80 %.
    const double var = (vb - 2 * r * cov + r * r * va) / (n - 1) / n / (a.Mean * a.Mean);
    cut.Mean = 1 - r;
    cut.Half = kZ * std::sqrt(var);
  }
  const bool gainMet = gain.Mean >= 0.5 && gain.Mean - gain.Half > 0;
  // The interval tested is that of the paired change in wins, not that of the cut itself.
  const bool cutMet = cut.Mean >= 0.25 && change.Mean + change.Half < 0;
  out += "\n| On the same deals (" + std::to_string(scoreGain.size()) +
         " seeds) | Measured | Target | Met |\n|---|---|---|---|\n";
  out += "| Expert instead of Classic in the human's seat, vs Classic: its deal score | " +
         Shown(gain, 1, 2) + " a deal (" + Shown(gain, 12, 1) +
         " a match) | at least +0.5 a deal, interval above 0 | " + (gainMet ? "yes" : "no") +
         " |\n";
  out += "| Expert instead of Classic opponents, vs a Classic human's seat: its match wins | " +
         Shown(change, 100, 1, " points") + ", a cut of " + Shown(cut, 100, 1, " %") +
         " | a cut of at least 25 %, interval excluding 0 | " + (cutMet ? "yes" : "no") + " |\n";
  return out;
}

}  // namespace zandivar
