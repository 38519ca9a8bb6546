#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "state/deal_kind.h"
#include "state/store_opponents.h"

namespace zandivar {

// How often the human made its quota in one kind of deal (DealKind).
struct DealKindRecord {
  int Played = 0;
  int Exact = 0;  // tricks taken equal to the quota
  int Over = 0;   // more tricks than the quota
  int Under = 0;  // fewer

  bool operator==(const DealKindRecord&) const = default;
};

// The human's record against one strength of opponents over every run. A match
// is counted once its fate is known: won or lost at its end, unfinished when a
// new match replaces the one that was left; so played = won + lost + unfinished.
struct StrengthRecord {
  int MatchesPlayed = 0;
  int MatchesWon = 0;
  int MatchesLost = 0;
  int MatchesUnfinished = 0;
  bool HasFinalTotals = false;  // best and worst are set once a match has ended
  int BestTotal = 0;
  int WorstTotal = 0;
  int CurrentRun = 0;  // won matches in a row up to the last one counted
  int LongestRun = 0;
  std::array<DealKindRecord, kDealKinds> Deals{};

  bool operator==(const StrengthRecord&) const = default;
};

// The human's record: against Classic opponents in the fields it has as a
// StrengthRecord (what the statistics always counted), against Expert ones
// apart.
struct Statistics : StrengthRecord {
  StrengthRecord Expert;

  StrengthRecord& Against(SeatStrength s) { return s == SeatStrength::Expert ? Expert : *this; }
  bool operator==(const Statistics&) const = default;
};

// The most any count reaches, far beyond a lifetime of play (sums stay in
// range): a count at it stays there, so its group still agrees with itself.
inline constexpr int kMaxStatisticsCount = 100000000;

void RecordDeal(StrengthRecord& s, int dealNumber, int humanTricks, int humanQuota);
void RecordMatchEnd(StrengthRecord& s, int humanTotal, bool won);
// A match left unfinished and given up for a new one; it ends a run of wins.
void RecordMatchGivenUp(StrengthRecord& s);

// What one run adds to the record (the deals and matches it counted), or a
// reset: applied to the statistics as they stand in the file when it is
// written, so that copies of the game playing at once each add their own.
using StatisticsChange = std::function<void(Statistics&)>;

// Puts back to zero each group of values that does not agree with itself (the
// match counts, the best and worst totals, the runs, each kind of deal);
// returns the names of the groups reset.
std::vector<std::string> RepairStatistics(StrengthRecord& s);

}  // namespace zandivar
