#include "kept/match_keeper.h"

namespace zandivar {

void MatchKeeper::DealStarted(const Game& g) {
  files_.SaveMatch(SaveAtDealStart(g));
}

void MatchKeeper::DealScored(const Game& g) {
  RecordDeal(statistics_, g.DealNumber, g.TricksTaken0, g.Players[0].Quota);
  if (g.MatchOver) {
    RecordMatchEnd(statistics_, g.TotalScore0, g.MatchResult == "We Won!");
    files_.DeleteSavedMatch();
  } else {
    files_.SaveMatch(SaveBetweenDeals(g));
  }
  files_.SaveStatistics(statistics_);
}

}  // namespace zandivar
