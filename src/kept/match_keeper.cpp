#include "kept/match_keeper.h"

namespace zandivar {

void MatchKeeper::DealStarted(const Game& g) {
  if (keeps_match_) files_.SaveMatch(SaveAtDealStart(g));
}

void MatchKeeper::DealScored(const Game& g) {
  const int deal = g.DealNumber, tricks = g.TricksTaken0, quota = g.Players[0].Quota;
  const bool over = g.MatchOver, won = g.MatchResult == "We Won!";
  const int total = g.TotalScore0;
  files_.ChangeStatistics([=](Statistics& s) {
    RecordDeal(s, deal, tricks, quota);
    if (over) RecordMatchEnd(s, total, won);
  });
  if (!keeps_match_) return;
  if (over)
    files_.DeleteSavedMatch();
  else
    files_.SaveMatch(SaveBetweenDeals(g));
}

}  // namespace zandivar
