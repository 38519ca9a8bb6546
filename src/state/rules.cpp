/*
 * Decides which card wins a trick and answers what a seat holds or has won, reading the store
 * without changing it.
 */
#include "state/rules.h"

namespace zandivar {

int CardStrength(const Game& g, int cardIndex) {
  return g.RankOrder[g.CardRank[cardIndex]];
}

bool CardBeats(const Game& g, int a, int b) {
  if (g.TrickCount < 1) return false;
  const int strengthA = CardStrength(g, a);
  const int strengthB = CardStrength(g, b);
  // In a deal without trumps TrumpSuit matches no card, so only the last test counts: a card of
  // another suit never beats b, however high.
  if (g.CardSuit[a] == g.TrumpSuit) {
    return !(g.CardSuit[b] == g.TrumpSuit && strengthB > strengthA);
  }
  return g.CardSuit[b] == g.CardSuit[a] && strengthA > strengthB;
}

int WinningTrickPos(const Game& g) {
  // Each card is held against the best card before it.
  int best = 0;
  for (int i = 1; i < g.TrickCount; ++i)
    if (CardBeats(g, g.TrickCards[i].CardIndex, g.TrickCards[best].CardIndex)) best = i;
  return best;
}

bool SeatHoldsSuit(const Game& g, int seat, int suit) {
  const Hand& hand = g.HandOf(seat);
  for (int i = 0; i < g.HandSize; ++i) {
    const Card& c = hand[i];
    if (c.InUse && g.CardSuit[c.CardIndex] == suit) return true;
  }
  return false;
}

int TricksWon(const Game& g, int seat) {
  // Each trick won adds three card ids, one from each seat.
  return g.WonIdCountOf(seat) / 3;
}

}  // namespace zandivar
