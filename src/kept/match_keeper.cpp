/*
 * Turns the two events of a deal, dealt and scored, into calls on GameFiles: a save at the start,
 * then a statistics change and either a new save or a deletion.
 */
#include "kept/match_keeper.h"

namespace zandivar {

void MatchKeeper::DealStarted(const Game& g) {
  if (keeps_match_) files_.SaveMatch(SaveAtDealStart(g));
}

void MatchKeeper::DealScored(const Game& g) {
  // Copied out of g by value: with QueuedGameFiles the change runs later on another thread, when g
  // may have moved on.
  const int deal = g.DealNumber, tricks = g.TricksTaken0, quota = g.Players[0].Quota;
  const bool over = g.MatchOver, won = g.MatchResult == "We Won!";
  const int total = g.TotalScore0;
  // Counted against the strength the computer seats play at.
  const SeatStrength strength = g.SeatStrengths[1];
  files_.ChangeStatistics([=](Statistics& s) {
    StrengthRecord& record = s.Against(strength);
    RecordDeal(record, deal, tricks, quota);
    if (over) RecordMatchEnd(record, total, won);
  });
  if (!keeps_match_) return;
  if (over)
    files_.DeleteSavedMatch();
  else
    files_.SaveMatch(SaveBetweenDeals(g));
}

}  // namespace zandivar
