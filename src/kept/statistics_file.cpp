#include "kept/statistics_file.h"

#include "platform/translation.h"

namespace zandivar {
namespace {

constexpr int kVersion = 1;

constexpr const char* kKindGroups[kDealKinds] = {"turned_trumps", "named_trumps", "no_trumps",
                                                 "nullo"};

// One table of every count and its place, for reading and writing alike.
struct Counter {
  const char* Group;
  const char* Key;
  int& Value;
};

std::vector<Counter> Counters(Statistics& s) {
  std::vector<Counter> c = {
      {"matches", "played", s.MatchesPlayed}, {"matches", "won", s.MatchesWon},
      {"matches", "lost", s.MatchesLost},     {"matches", "unfinished", s.MatchesUnfinished},
      {"runs", "current", s.CurrentRun},      {"runs", "longest", s.LongestRun},
  };
  for (int k = 0; k < kDealKinds; ++k) {
    DealKindRecord& r = s.Deals[static_cast<size_t>(k)];
    const char* g = kKindGroups[k];
    c.push_back({g, "played", r.Played});
    c.push_back({g, "exact", r.Exact});
    c.push_back({g, "over", r.Over});
    c.push_back({g, "under", r.Under});
  }
  return c;
}

// The statistics in keys (new ones when the file is missing or bad), each
// group that does not agree with itself reset; a file bad in part is set aside.
Statistics Load(KeptFile& file, KeyFilePtr& keys) {
  Statistics s;
  keys = file.Open(kVersion);
  if (!keys) {
    keys = NewKeyFile(kVersion);
    return s;
  }
  std::vector<std::string> bad;
  for (Counter& c : Counters(s)) {
    KeyReader r(keys.get(), c.Group);
    r.Int(c.Key, 0, kMaxStatisticsCount, c.Value);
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
  if (!bad.empty()) file.SetAsideAsBad(Format(Tr("has bad values (%s)"), JoinNames(bad)));
  return s;
}

void Store(KeptFile& file, GKeyFile* keys, const Statistics& statistics) {
  Statistics s = statistics;
  for (const Counter& c : Counters(s)) g_key_file_set_integer(keys, c.Group, c.Key, c.Value);
  if (s.HasFinalTotals) {
    g_key_file_set_integer(keys, "totals", "best", s.BestTotal);
    g_key_file_set_integer(keys, "totals", "worst", s.WorstTotal);
  } else {
    RemoveKey(keys, "totals", "best");
    RemoveKey(keys, "totals", "worst");
  }
  file.Write(keys);
}

}  // namespace

Statistics ReadStatisticsFile(KeptFile& file) {
  KeyFilePtr keys{nullptr, &g_key_file_free};
  const Statistics s = Load(file, keys);
  if (file.WasSetAside()) Store(file, keys.get(), s);
  return s;
}

void ChangeStatisticsFile(KeptFile& file, const StatisticsChange& change) {
  KeyFilePtr keys{nullptr, &g_key_file_free};
  Statistics s = Load(file, keys);
  change(s);
  Store(file, keys.get(), s);
}

}  // namespace zandivar
