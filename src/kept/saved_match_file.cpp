/*
 * Carries a SavedMatch to and from the [match] group of a key file. Reading gathers every bad key
 * in a KeyReader, then has SavedMatchFault check the values against each other; one fault of
 * either kind gives up the whole save. Writing sets the new values over the keys already in the
 * file and takes out those that do not apply.
 */
#include "kept/saved_match_file.h"

#include "platform/translation.h"

namespace zandivar {
namespace {

constexpr int kVersion = 1;
constexpr const char* kGroup = "match";

// The save in keys; none when any value is bad (the file is then set aside).
std::optional<SavedMatch> SaveIn(KeptFile& file, GKeyFile* keys) {
  SavedMatch s;
  KeyReader r(keys, kGroup);
  r.Int("deal", 1, 12, s.Deal);
  r.Int("first_player", 0, 2, s.FirstPlayer);
  // The bounds are 12 deals of 13 points, either way. Ints notes a missing or bad key itself; the
  // count of three is checked here, and a key noted twice is listed once.
  const std::vector<int> totals = r.Ints("totals", -156, 156);
  if (totals.size() == 3)
    std::copy(totals.begin(), totals.end(), s.Totals.begin());
  else
    r.NoteBad("totals");
  // A missing key is not bad in itself: SavedMatchFault finds out whether the deal calls for rows,
  // and deal 1 calls for none.
  if (r.Has("rows")) {
    const std::vector<int> rows = r.Ints("rows", -156, 156);
    if (rows.size() % 3 != 0) r.NoteBad("rows");
    // With 7 numbers the key is noted as bad and the loop stops after two rows, since 6 + 2 is not
    // below 7.
    for (size_t i = 0; i + 2 < rows.size(); i += 3)
      s.Rows.push_back({rows[i], rows[i + 1], rows[i + 2]});
  }
  r.String("opponent_a", s.OpponentA);
  r.String("opponent_b", s.OpponentB);
  // No key: a save from before the Expert opponents, at Classic.
  if (r.Has("strength")) {
    std::string strength;
    r.String("strength", strength);
    if (strength == "expert")
      s.Strength = SeatStrength::Expert;
    else if (strength != "classic")
      r.NoteBad("strength");
  }
  const std::vector<int> contracts = r.Ints("human_contracts", 0, 1);
  if (contracts.size() == s.HumanContractUsed.size()) {
    for (size_t k = 0; k < contracts.size(); ++k) s.HumanContractUsed[k] = contracts[k] == 1;
  } else {
    r.NoteBad("human_contracts");
  }
  if (r.Has("deck")) {
    const std::vector<int> deck = r.Ints("deck", 0, 51);
    // Only count and range are checked here; a card that comes twice is found by SavedMatchFault.
    if (deck.size() == 52) {
      s.Deck.emplace();
      std::copy(deck.begin(), deck.end(), s.Deck->begin());
    } else {
      r.NoteBad("deck");
    }
  }
  r.String("random", s.RandomState);
  // The fields are checked against each other only when every key was read well, or defaults
  // standing in for bad values would be judged.
  const std::string why =
      r.Bad().empty() ? SavedMatchFault(s) : Format(Tr("bad values (%s)"), JoinNames(r.Bad()));
  if (!why.empty()) {
    file.SetAsideAsBad(Format(Tr("cannot be resumed: %s"), why));
    return std::nullopt;
  }
  return s;
}

}  // namespace

std::optional<SavedMatch> ReadSavedMatchFile(KeptFile& file) {
  KeyFilePtr keys = file.Open(kVersion);
  std::optional<SavedMatch> save = keys ? SaveIn(file, keys.get()) : std::nullopt;
  // A link set aside stays where it was: it goes now, as a file would have.
  if (file.WasSetAside()) file.Remove();
  return save;
}

void WriteSavedMatchFile(KeptFile& file, const SavedMatch& s) {
  KeyFilePtr keys = file.Open(kVersion);
  if (!keys) keys = NewKeyFile(kVersion);
  GKeyFile* k = keys.get();
  g_key_file_set_integer(k, kGroup, "deal", s.Deal);
  g_key_file_set_integer(k, kGroup, "first_player", s.FirstPlayer);
  std::vector<gint> totals(s.Totals.begin(), s.Totals.end());
  g_key_file_set_integer_list(k, kGroup, "totals", totals.data(), totals.size());
  std::vector<gint> rows;
  for (const auto& row : s.Rows) rows.insert(rows.end(), row.begin(), row.end());
  // No rows yet (the first deal) is no key: GLib takes no empty list.
  if (!rows.empty())
    g_key_file_set_integer_list(k, kGroup, "rows", rows.data(), rows.size());
  else
    RemoveKey(k, kGroup, "rows");
  g_key_file_set_string(k, kGroup, "opponent_a", s.OpponentA.c_str());
  g_key_file_set_string(k, kGroup, "opponent_b", s.OpponentB.c_str());
  // Classic, as every save was before, is no key.
  if (s.Strength == SeatStrength::Expert)
    g_key_file_set_string(k, kGroup, "strength", "expert");
  else
    RemoveKey(k, kGroup, "strength");
  std::vector<gint> contracts;
  for (bool used : s.HumanContractUsed) contracts.push_back(used ? 1 : 0);
  g_key_file_set_integer_list(k, kGroup, "human_contracts", contracts.data(), contracts.size());
  if (s.Deck) {
    std::vector<gint> deck(s.Deck->begin(), s.Deck->end());
    g_key_file_set_integer_list(k, kGroup, "deck", deck.data(), deck.size());
  } else {
    // The save made at a deal's start holds that deal's deck; left in after the deal is scored, it
    // would be read as the next deal's.
    RemoveKey(k, kGroup, "deck");
  }
  g_key_file_set_string(k, kGroup, "random", s.RandomState.c_str());
  file.Write(k);
}

}  // namespace zandivar
