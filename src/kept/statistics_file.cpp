#include "kept/statistics_file.h"

#include "platform/translation.h"

namespace zandivar {
namespace {

constexpr int kVersion = 1;

constexpr const char* kKindGroups[kDealKinds] = {"turned_trumps", "named_trumps", "no_trumps",
                                                 "nullo"};

// Classic's groups have the names they always had; Expert's the same names
// after this.
constexpr const char* kExpertPrefix = "expert_";

// One table of every count and its place, for reading and writing alike.
struct Counter {
  std::string Group;
  const char* Key;
  int& Value;
};

std::vector<Counter> Counters(StrengthRecord& s, const std::string& prefix) {
  std::vector<Counter> c = {
      {prefix + "matches", "played", s.MatchesPlayed},
      {prefix + "matches", "won", s.MatchesWon},
      {prefix + "matches", "lost", s.MatchesLost},
      {prefix + "matches", "unfinished", s.MatchesUnfinished},
      {prefix + "runs", "current", s.CurrentRun},
      {prefix + "runs", "longest", s.LongestRun},
  };
  for (int k = 0; k < kDealKinds; ++k) {
    DealKindRecord& r = s.Deals[static_cast<size_t>(k)];
    const std::string g = prefix + kKindGroups[k];
    c.push_back({g, "played", r.Played});
    c.push_back({g, "exact", r.Exact});
    c.push_back({g, "over", r.Over});
    c.push_back({g, "under", r.Under});
  }
  return c;
}

// One strength's record; what was bad or disagreed is added to bad.
void LoadRecord(GKeyFile* keys, const std::string& prefix, StrengthRecord& s,
                std::vector<std::string>& bad) {
  for (Counter& c : Counters(s, prefix)) {
    KeyReader r(keys, c.Group.c_str());
    r.Int(c.Key, 0, kMaxStatisticsCount, c.Value);
    bad.insert(bad.end(), r.Bad().begin(), r.Bad().end());
  }
  const std::string totalsGroup = prefix + "totals";  // the reader keeps the name's address
  KeyReader totals(keys, totalsGroup.c_str());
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
  for (const std::string& group : RepairStatistics(s)) bad.push_back(prefix + group + " disagree");
}

void StoreRecord(GKeyFile* keys, const std::string& prefix, StrengthRecord s) {
  for (const Counter& c : Counters(s, prefix))
    g_key_file_set_integer(keys, c.Group.c_str(), c.Key, c.Value);
  const std::string totals = prefix + "totals";
  if (s.HasFinalTotals) {
    g_key_file_set_integer(keys, totals.c_str(), "best", s.BestTotal);
    g_key_file_set_integer(keys, totals.c_str(), "worst", s.WorstTotal);
  } else {
    RemoveKey(keys, totals.c_str(), "best");
    RemoveKey(keys, totals.c_str(), "worst");
  }
}

bool HasExpertGroups(GKeyFile* keys) {
  return g_key_file_has_group(keys, (std::string(kExpertPrefix) + "matches").c_str());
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
  LoadRecord(keys.get(), "", s, bad);
  // A file without Expert's groups (none played yet, or written before there
  // were Expert opponents) has an empty Expert record.
  if (HasExpertGroups(keys.get())) LoadRecord(keys.get(), kExpertPrefix, s.Expert, bad);
  if (!bad.empty()) file.SetAsideAsBad(Format(Tr("has bad values (%s)"), JoinNames(bad)));
  return s;
}

void Store(KeptFile& file, GKeyFile* keys, const Statistics& s) {
  // Expert's groups appear once there is something to count in them; in a new
  // file they come first, so that a file cut short loses some of Classic's,
  // which are always there, and is known to be damaged.
  if (s.Expert != StrengthRecord{} || HasExpertGroups(keys))
    StoreRecord(keys, kExpertPrefix, s.Expert);
  StoreRecord(keys, "", s);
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
