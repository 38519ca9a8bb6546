/*
 * Adds deals and matches to a StrengthRecord and mends one whose numbers contradict each other.
 * The Record functions change a group of counts together or not at all, which keeps the sums that
 * RepairStatistics checks: outcomes add up to the number played.
 */
#include "kept/statistics.h"

#include <algorithm>

namespace zandivar {

void RecordDeal(StrengthRecord& s, int dealNumber, int humanTricks, int humanQuota) {
  DealKindRecord& r = s.Deals[static_cast<size_t>(KindOfDeal(dealNumber))];
  // At the limit nothing is counted, not even the outcome, or the three outcomes would add up to
  // more than Played.
  if (r.Played >= kMaxStatisticsCount) return;
  ++r.Played;
  // This compares tricks, not points: 7 tricks on a quota of 5 is Over in nullo too, where extra
  // tricks cost points.
  if (humanTricks == humanQuota)
    ++r.Exact;
  else if (humanTricks > humanQuota)
    ++r.Over;
  else
    ++r.Under;
}

void RecordMatchEnd(StrengthRecord& s, int humanTotal, bool won) {
  if (s.MatchesPlayed >= kMaxStatisticsCount) return;
  ++s.MatchesPlayed;
  if (won) {
    ++s.MatchesWon;
    ++s.CurrentRun;
    s.LongestRun = std::max(s.LongestRun, s.CurrentRun);
  } else {
    ++s.MatchesLost;
    s.CurrentRun = 0;
  }
  // The first total sets both ends: compared with the initial 0 instead, a first total of -20
  // would leave BestTotal at 0.
  if (!s.HasFinalTotals) {
    s.HasFinalTotals = true;
    s.BestTotal = s.WorstTotal = humanTotal;
  } else {
    s.BestTotal = std::max(s.BestTotal, humanTotal);
    s.WorstTotal = std::min(s.WorstTotal, humanTotal);
  }
}

void RecordMatchGivenUp(StrengthRecord& s) {
  if (s.MatchesPlayed >= kMaxStatisticsCount) return;
  ++s.MatchesPlayed;
  ++s.MatchesUnfinished;
  s.CurrentRun = 0;
}

std::vector<std::string> RepairStatistics(StrengthRecord& s) {
  std::vector<std::string> reset;
  // The match counts are checked first, since the other two checks rest on them: once they are
  // reset to 0, final totals no longer agree, and a LongestRun of 5 exceeds the 0 matches won, so
  // both are reset as well.
  const bool matchesAgree = s.MatchesPlayed >= 0 && s.MatchesWon >= 0 && s.MatchesLost >= 0 &&
                            s.MatchesUnfinished >= 0 &&
                            s.MatchesWon + s.MatchesLost + s.MatchesUnfinished == s.MatchesPlayed;
  if (!matchesAgree) {
    s.MatchesPlayed = s.MatchesWon = s.MatchesLost = s.MatchesUnfinished = 0;
    reset.push_back("matches");
  }
  // Totals exist only for finished matches; a match's total lies within 12 deals of 13.
  const bool totalsAgree =
      !s.HasFinalTotals || (s.MatchesWon + s.MatchesLost > 0 && s.WorstTotal <= s.BestTotal &&
                            s.WorstTotal >= -156 && s.BestTotal <= 156);
  if (!totalsAgree) {
    s.HasFinalTotals = false;
    s.BestTotal = s.WorstTotal = 0;
    reset.push_back("totals");
  }
  const bool runsAgree = s.CurrentRun >= 0 && s.CurrentRun <= s.LongestRun &&
                         s.LongestRun <= std::max(s.MatchesWon, 0);
  if (!runsAgree) {
    s.CurrentRun = s.LongestRun = 0;
    reset.push_back("runs");
  }
  static const char* const kKindNames[kDealKinds] = {"turned trumps", "named trumps", "no trumps",
                                                     "nullo"};
  for (int k = 0; k < kDealKinds; ++k) {
    DealKindRecord& r = s.Deals[static_cast<size_t>(k)];
    // Played needs no sign check of its own, as it must equal a sum of counts that are not
    // negative.
    if (r.Exact >= 0 && r.Over >= 0 && r.Under >= 0 && r.Exact + r.Over + r.Under == r.Played)
      continue;
    r = {};
    reset.push_back(kKindNames[k]);
  }
  return reset;
}

}  // namespace zandivar
