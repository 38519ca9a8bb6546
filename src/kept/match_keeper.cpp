#include "kept/match_keeper.h"

namespace zandivar {

void MatchKeeper::DealStarted(const Game& g) {
  files_.SaveMatch(SaveAtDealStart(g));
}

void MatchKeeper::DealScored(const Game& g) {
  // The record of the strength the computer seats play at.
  StrengthRecord& record = statistics_.Against(g.SeatStrengths[1]);
  RecordDeal(record, g.DealNumber, g.TricksTaken0, g.Players[0].Quota);
  if (g.MatchOver) {
    RecordMatchEnd(record, g.TotalScore0, g.MatchResult == "We Won!");
    files_.DeleteSavedMatch();
  } else {
    files_.SaveMatch(SaveBetweenDeals(g));
  }
  files_.SaveStatistics(statistics_);
}

}  // namespace zandivar
