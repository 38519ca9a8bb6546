#include "kept/saved_match.h"

#include <algorithm>
#include <numeric>

#include "platform/translation.h"
#include "state/card_tables.h"
#include "state/deal_kind.h"
#include "state/seat_order.h"

namespace zandivar {
namespace {

SavedMatch MatchSoFar(const Game& g) {
  SavedMatch s;
  s.Totals = {g.TotalScore0, g.TotalScore1, g.TotalScore2};
  for (int r = 0; r < g.ScoreRows; ++r) {
    s.Rows.push_back({g.ScoreHistory0[static_cast<size_t>(r)],
                      g.ScoreHistory1[static_cast<size_t>(r)],
                      g.ScoreHistory2[static_cast<size_t>(r)]});
  }
  s.OpponentA = g.OpponentNameA;
  s.OpponentB = g.OpponentNameB;
  s.Strength = g.SeatStrengths[1];
  for (size_t k = 0; k < s.HumanContractUsed.size(); ++k)
    s.HumanContractUsed[k] = g.Players[0].ContractUsed[k];
  s.RandomState = g.Sys->RandomSource().State();
  return s;
}

bool IsOpponentName(const std::string& name) {
  return std::find(OpponentNames.begin(), OpponentNames.end(), name) != OpponentNames.end();
}

// The first player of an earlier deal of the save's match: it turns one seat
// down each deal.
int FirstPlayerOf(const SavedMatch& s, int deal) {
  return (s.FirstPlayer + s.Deal - deal) % 3;
}

// The least and most the seat can score in that deal: tricks from 0 to 13
// against its quota.
std::array<int, 2> ScoreRange(const SavedMatch& s, int deal, int seat) {
  const int place = (FirstPlayerOf(s, deal) - seat + 3) % 3;
  const DealKind kind = KindOfDeal(deal);
  const int quota = DealQuota(kind, place);
  if (kind == DealKind::Nullo) return {quota - 13, quota};
  return {-quota, 13 - quota};
}

// Each entry of the score sheet lies within what its deal (or, in the row of
// totals that heads the sheet after nine deals, its nine deals) can give.
bool RowsFitTheirDeals(const SavedMatch& s) {
  const int played = s.Deal - 1;
  for (size_t r = 0; r < s.Rows.size(); ++r) {
    const int row = static_cast<int>(r);
    const bool totals = played > 9 && row == 0;
    const int first = totals ? 1 : played > 9 ? row + 9 : row + 1;
    const int last = totals ? 9 : first;
    for (int seat = 0; seat < 3; ++seat) {
      int lo = 0, hi = 0;
      for (int d = first; d <= last; ++d) {
        const std::array<int, 2> range = ScoreRange(s, d, seat);
        lo += range[0];
        hi += range[1];
      }
      const int score = s.Rows[r][static_cast<size_t>(seat)];
      if (score < lo || score > hi) return false;
    }
  }
  return true;
}

// The human names the trumps once a match, a suit, in the deal of 4 to 6 it deals.
bool HumanContractsCanBe(const SavedMatch& s) {
  bool dealt = false;
  for (int d = 4; d <= 6 && d < s.Deal; ++d) dealt = dealt || (FirstPlayerOf(s, d) + 1) % 3 == 0;
  const auto& used = s.HumanContractUsed;
  const long suits = std::count(used.begin(), used.begin() + kNoTrumps, true);
  return suits == (dealt ? 1 : 0) && !used[kNoTrumps] && !used[kContractNullo];
}

}  // namespace

int ScoreRowsAfter(int deals) {
  return deals <= 9 ? deals : deals - 8;
}

SavedMatch SaveAtDealStart(const Game& g) {
  SavedMatch s = MatchSoFar(g);
  s.Deal = g.DealNumber;
  s.FirstPlayer = g.FirstPlayer;
  std::array<int, 52> deck{};
  for (size_t i = 0; i < deck.size(); ++i) deck[i] = g.Deck[i].CardIndex;
  s.Deck = deck;
  return s;
}

SavedMatch SaveBetweenDeals(const Game& g) {
  SavedMatch s = MatchSoFar(g);
  s.Deal = g.DealNumber + 1;
  // The first player turns as ChooseFirstPlayer turns it.
  s.FirstPlayer = SeatBelow(g.FirstPlayer);
  return s;
}

std::string SavedMatchFault(const SavedMatch& s) {
  if (s.Deal < 1 || s.Deal > 12) return Tr("the deal number is not 1 to 12");
  if (s.FirstPlayer < 0 || s.FirstPlayer > 2) return Tr("the first player is not 0 to 2");
  if (static_cast<int>(s.Rows.size()) != ScoreRowsAfter(s.Deal - 1))
    return Format(Tr("the score sheet does not have the rows of %d deals"), s.Deal - 1);
  std::array<int, 3> sums{};
  for (const auto& row : s.Rows) {
    // Deal scores (and a row of totals) always sum to zero over the three seats.
    if (row[0] + row[1] + row[2] != 0) return Tr("a score sheet row does not sum to zero");
    for (size_t seat = 0; seat < 3; ++seat) sums[seat] += row[seat];
  }
  if (sums != s.Totals) return Tr("the totals do not match the score sheet");
  if (!RowsFitTheirDeals(s)) return Tr("a score lies outside what its deal can give");
  if (!HumanContractsCanBe(s)) return Tr("the contracts are not those the player can have named");
  if (!IsOpponentName(s.OpponentA) || !IsOpponentName(s.OpponentB) || s.OpponentA == s.OpponentB)
    return Tr("the opponents' names are not two of the game's names");
  if (s.Deck) {
    std::array<int, 52> sorted = *s.Deck;
    std::sort(sorted.begin(), sorted.end());
    std::array<int, 52> all{};
    std::iota(all.begin(), all.end(), 0);
    if (sorted != all) return Tr("the deck is not the 52 cards once each");
  }
  Random probe;
  if (!probe.SetState(s.RandomState)) return Tr("the random state cannot be read");
  return "";
}

}  // namespace zandivar
