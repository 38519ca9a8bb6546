/*
 * Sets a game's starting values, clears the counters of a deal and works out seats in turn. Random
 * draws go through g.Sys.
 */
#include "state/game_state.h"

#include "platform/platform.h"
#include "platform/rounding.h"
#include "state/card_tables.h"

namespace zandivar {

double Rnd(Game& g) {
  return g.Sys->Rnd();
}

int RandomWhole(Game& g, int n) {
  return WholePart(n * Rnd(g));
}

void InitGameState(Game& g) {
  PickOpponentNames(g);
  g.DealStartDelay = 800;
  g.DeckCards = 52;
  g.DeckLastIndex = g.DeckCards - 1;
  g.DeckCardsLess2 = g.DeckCards - 2;
  g.DeckCardsLess7 = g.DeckCards - 7;
}

void ResetDealCounters(Game& g) {
  // Index 3 is the pickup hand, beside the three players.
  for (int seat = 0; seat < 4; ++seat) {
    g.HandCountOf(seat) = 0;
    g.WonIdCountOf(seat) = 0;
  }
  g.TrickIdCount = 0;
}

// The first call only returns the drawn seat, so the caller must store it. Later calls step the
// stored one back: 2, 1, 0, 2.
int ChooseFirstPlayer(Game& g) {
  if (!g.FirstDealDone) {
    g.FirstDealDone = true;
    return RandomWhole(g, 3);
  }
  g.FirstPlayer = g.FirstPlayer == 0 ? 2 : g.FirstPlayer - 1;
  return g.FirstPlayer;
}

int SeatAfter(const Game& g, int k) {
  return (g.ActivePlayer + k) % 3;
}

}  // namespace zandivar
