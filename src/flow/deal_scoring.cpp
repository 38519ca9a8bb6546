#include "flow/deal_scoring.h"

#include "platform/platform.h"
#include "platform/translation.h"
#include "state/flow_observer.h"
#include "state/rules.h"

namespace zandivar {

void ScoreDeal(Game& g) {
  for (int s = 0; s <= 2; ++s) g.DealScore[s] = 0;
  const int sign = g.Contract == kContractNullo ? -1 : 1;
  for (int s = 0; s <= 2; ++s) {
    int& taken = g.TricksTakenOf(s);
    taken = TricksWon(g, s);
    g.DealScore[s] = (taken - g.Players[s].Quota) * sign;
  }
  g.DealStartDelay = 800;
}

void RecordDealScores(Game& g) {
  ScoreDeal(g);
  if (g.ScoreRows == 9) {
    // The sheet has nine rows: row 0 takes the totals so far and play goes on below it.
    g.ScoreRows = 1;
    for (int s = 0; s <= 2; ++s) g.ScoreHistoryOf(s)[0] = g.TotalScoreOf(s);
  }
  for (int s = 0; s <= 2; ++s) g.ScoreHistoryOf(s)[g.ScoreRows] = g.DealScore[s];
  g.ScoreRows = g.ScoreRows + 1;
  g.DealsPlayed = g.DealsPlayed + 1;
  for (int s = 0; s <= 2; ++s) g.TotalScoreOf(s) = g.TotalScoreOf(s) + g.DealScore[s];
  g.MatchResult = "";
  SoundBuffer sound = g.SndIntro;
  if (g.DealsPlayed == 12) {
    g.MatchOver = true;
    if (g.TotalScore0 < g.TotalScore1 || g.TotalScore0 < g.TotalScore2) {
      // TRANSLATORS: the match's result under the score sheet.
      g.MatchResult = TrNoop("We lost!");
      sound = g.SndLoseGame;
    } else {
      // TRANSLATORS: the match's result under the score sheet.
      g.MatchResult = TrNoop("We Won!");
      sound = g.SndWinGame;
    }
  }
  g.Sys->PlaySound(sound, false);
  if (g.Observer) g.Observer->DealScored(g);
}

}  // namespace zandivar
