/*
 * Tests whether a point lies on the scores tab or on the top card of the human's won pile.
 */
#include "table/aid_hits.h"

namespace zandivar {

bool ScoresTabAt(int x, int y) {
  // There is no right bound: the strip runs to the table's border.
  return x >= kScoresTabLeft && y >= kScoresTabTop && y < kScoresTabBottom;
}

bool HumanWonPileAt(const Game& g, int x, int y) {
  if (g.WonCount0 < 1) return false;
  const Card& top = g.WonPile0[static_cast<size_t>(g.WonCount0 - 1)];
  return top.XPos < x && x < top.XPos + g.CardWidth && top.YPos < y && y < top.YPos + g.CardHeight;
}

}  // namespace zandivar
