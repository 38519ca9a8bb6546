#include "app/resume_match.h"

#include "flow/deal_setup.h"
#include "flow/game_states.h"
#include "opponents/seat_strength.h"
#include "platform/platform.h"

namespace zandivar {

void ResumeMatch(Game& g, const SavedMatch& s) {
  // The store as it stood after the deal before, so that SetUpDeal counts on
  // from there: the deal number, the first player's turn, the match values.
  g.MatchOver = false;
  g.MatchResult = "";
  g.DealNumber = s.Deal - 1;
  g.DealsPlayed = s.Deal - 1;
  g.FirstDealDone = true;
  g.FirstPlayer = SeatAbove(s.FirstPlayer);
  for (int seat = 0; seat <= 2; ++seat) g.TotalScoreOf(seat) = s.Totals[static_cast<size_t>(seat)];
  g.ScoreRows = static_cast<int>(s.Rows.size());
  for (size_t r = 0; r < s.Rows.size(); ++r) {
    for (int seat = 0; seat <= 2; ++seat)
      g.ScoreHistoryOf(seat)[r] = s.Rows[r][static_cast<size_t>(seat)];
  }
  g.OpponentNameA = s.OpponentA;
  g.OpponentNameB = s.OpponentB;
  // The match goes on against the opponents it was begun with.
  SetOpponentStrength(g, s.Strength);
  for (int seat = 0; seat <= 2; ++seat) {
    for (size_t k = 0; k < s.HumanContractUsed.size(); ++k)
      g.Players[seat].ContractUsed[k] = seat == 0 && s.HumanContractUsed[k];
  }
  g.Sys->RandomSource().SetState(s.RandomState);
  if (s.Deck)
    SetUpDealFromDeck(g, *s.Deck);
  else
    SetUpDeal(g);
}

}  // namespace zandivar
