#include "kept/statistics_file.h"

namespace zandivar {
namespace {

constexpr int kVersion = 1;
constexpr int kMaxCount = 100000000;  // far beyond a lifetime of play; sums stay in range

constexpr const char* kKindGroups[kDealKinds] = {"turned_trumps", "named_trumps", "no_trumps",
                                                 "nullo"};

// One table of every counter and its place, for reading and writing alike.
struct Counter {
  const char* Group;
  const char* Key;
  int lo, hi;
  int& Value;
};

std::vector<Counter> Counters(Statistics& s) {
  std::vector<Counter> c = {
      {"matches", "played", 0, kMaxCount, s.MatchesPlayed},
      {"matches", "won", 0, kMaxCount, s.MatchesWon},
      {"matches", "lost", 0, kMaxCount, s.MatchesLost},
      {"matches", "unfinished", 0, kMaxCount, s.MatchesUnfinished},
      {"runs", "current", 0, kMaxCount, s.CurrentRun},
      {"runs", "longest", 0, kMaxCount, s.LongestRun},
  };
  for (int k = 0; k < kDealKinds; ++k) {
    DealKindRecord& r = s.Deals[static_cast<size_t>(k)];
    const char* g = kKindGroups[k];
    c.push_back({g, "played", 0, kMaxCount, r.Played});
    c.push_back({g, "exact", 0, kMaxCount, r.Exact});
    c.push_back({g, "over", 0, kMaxCount, r.Over});
    c.push_back({g, "under", 0, kMaxCount, r.Under});
  }
  return c;
}

}  // namespace

Statistics ReadStatisticsFile(KeptFile& file) {
  Statistics s;
  KeyFilePtr keys = file.Open(kVersion);
  if (!keys) return s;
  std::vector<std::string> bad;
  for (Counter& c : Counters(s)) {
    KeyReader r(keys.get(), c.Group);
    r.Int(c.Key, c.lo, c.hi, c.Value);
    bad.insert(bad.end(), r.Bad().begin(), r.Bad().end());
  }
  KeyReader totals(keys.get(), "totals");
  if (totals.Has("best") || totals.Has("worst")) {
    s.HasFinalTotals = true;
    totals.Int("best", -156, 156, s.BestTotal);
    totals.Int("worst", -156, 156, s.WorstTotal);
    if (!totals.Bad().empty()) {
      s.HasFinalTotals = false;
      s.BestTotal = s.WorstTotal = 0;
      bad.insert(bad.end(), totals.Bad().begin(), totals.Bad().end());
    }
  }
  for (const std::string& group : RepairStatistics(s)) bad.push_back(group + " disagree");
  if (!bad.empty()) file.SetAsideAsBad("has bad values (" + JoinNames(bad) + ")");
  return s;
}

void WriteStatisticsFile(KeptFile& file, const Statistics& statistics) {
  Statistics s = statistics;
  KeyFilePtr keys = NewKeyFile(kVersion);
  for (const Counter& c : Counters(s)) g_key_file_set_integer(keys.get(), c.Group, c.Key, c.Value);
  if (s.HasFinalTotals) {
    g_key_file_set_integer(keys.get(), "totals", "best", s.BestTotal);
    g_key_file_set_integer(keys.get(), "totals", "worst", s.WorstTotal);
  }
  file.Write(keys.get());
}

}  // namespace zandivar
