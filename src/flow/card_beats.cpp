/*
 * Ranks two cards by suit and RankOrder strength; between trumps a loses only to a strictly
 * stronger b.
 */
#include "flow/card_beats.h"

namespace zandivar {

bool CardBeats(const Game& g, int a, int b) {
  if (g.TrickCount < 1) return false;
  const int strengthA = g.RankOrder[g.CardRank[a]];
  const int strengthB = g.RankOrder[g.CardRank[b]];
  if (g.CardSuit[a] == g.TrumpSuit) {
    return !(g.CardSuit[b] == g.TrumpSuit && strengthB > strengthA);
  }
  return g.CardSuit[b] == g.CardSuit[a] && strengthA > strengthB;
}

}  // namespace zandivar
