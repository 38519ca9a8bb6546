#include "kept/saved_match.h"

#include <algorithm>
#include <numeric>

#include "platform/translation.h"
#include "state/card_tables.h"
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
    for (size_t seat = 0; seat < 3; ++seat) {
      if (row[seat] < -156 || row[seat] > 156) return Tr("a score is out of range");
      sums[seat] += row[seat];
    }
  }
  if (sums != s.Totals) return Tr("the totals do not match the score sheet");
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
