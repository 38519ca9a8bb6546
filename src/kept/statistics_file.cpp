#include "kept/statistics_file.h"

#include "platform/translation.h"

namespace zandivar {
namespace {

constexpr int kVersion = 1;
constexpr int kMaxCount = 100000000;  // far beyond a lifetime of play; sums stay in range

constexpr const char* kKindGroups[kDealKinds] = {"turned_trumps", "named_trumps", "no_trumps",
                                                 "nullo"};

// Classic's groups have the names they always had; Expert's the same names
// after this.
constexpr const char* kExpertPrefix = "expert_";

// One table of every counter and its place, for reading and writing alike.
struct Counter {
  std::string Group;
  const char* Key;
  int lo, hi;
  int& Value;
};

std::vector<Counter> Counters(StrengthRecord& s, const std::string& prefix) {
  std::vector<Counter> c = {
      {prefix + "matches", "played", 0, kMaxCount, s.MatchesPlayed},
      {prefix + "matches", "won", 0, kMaxCount, s.MatchesWon},
      {prefix + "matches", "lost", 0, kMaxCount, s.MatchesLost},
      {prefix + "matches", "unfinished", 0, kMaxCount, s.MatchesUnfinished},
      {prefix + "runs", "current", 0, kMaxCount, s.CurrentRun},
      {prefix + "runs", "longest", 0, kMaxCount, s.LongestRun},
  };
  for (int k = 0; k < kDealKinds; ++k) {
    DealKindRecord& r = s.Deals[static_cast<size_t>(k)];
    const std::string g = prefix + kKindGroups[k];
    c.push_back({g, "played", 0, kMaxCount, r.Played});
    c.push_back({g, "exact", 0, kMaxCount, r.Exact});
    c.push_back({g, "over", 0, kMaxCount, r.Over});
    c.push_back({g, "under", 0, kMaxCount, r.Under});
  }
  return c;
}

// One strength's record; what was bad or disagreed is added to bad.
void ReadRecord(GKeyFile* keys, const std::string& prefix, StrengthRecord& s,
                std::vector<std::string>& bad) {
  for (Counter& c : Counters(s, prefix)) {
    KeyReader r(keys, c.Group.c_str());
    r.Int(c.Key, c.lo, c.hi, c.Value);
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

void WriteRecord(GKeyFile* keys, const std::string& prefix, StrengthRecord s) {
  for (const Counter& c : Counters(s, prefix))
    g_key_file_set_integer(keys, c.Group.c_str(), c.Key, c.Value);
  if (s.HasFinalTotals) {
    g_key_file_set_integer(keys, (prefix + "totals").c_str(), "best", s.BestTotal);
    g_key_file_set_integer(keys, (prefix + "totals").c_str(), "worst", s.WorstTotal);
  }
}

}  // namespace

Statistics ReadStatisticsFile(KeptFile& file) {
  Statistics s;
  KeyFilePtr keys = file.Open(kVersion);
  if (!keys) return s;
  std::vector<std::string> bad;
  ReadRecord(keys.get(), "", s, bad);
  // A file without Expert's groups (none played yet, or written before there
  // were Expert opponents) has an empty Expert record.
  if (g_key_file_has_group(keys.get(), (std::string(kExpertPrefix) + "matches").c_str()))
    ReadRecord(keys.get(), kExpertPrefix, s.Expert, bad);
  if (!bad.empty()) file.SetAsideAsBad(Format(Tr("has bad values (%s)"), JoinNames(bad)));
  return s;
}

void WriteStatisticsFile(KeptFile& file, const Statistics& s) {
  KeyFilePtr keys = NewKeyFile(kVersion);
  // Expert's groups appear once there is something to count in them, and come
  // first: a file cut short loses some of Classic's, which are always there,
  // and is known to be damaged.
  if (s.Expert != StrengthRecord{}) WriteRecord(keys.get(), kExpertPrefix, s.Expert);
  WriteRecord(keys.get(), "", s);
  file.Write(keys.get());
}

}  // namespace zandivar
