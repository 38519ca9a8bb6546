/*
 * Copies the decided trick into LastTrick as still, face-up, unselected cards, limited to that
 * array's size, leaving TrickCards unchanged.
 */
#include "flow/last_trick.h"

#include <algorithm>

namespace zandivar {

void KeepLastTrick(Game& g) {
  const int n = std::min(g.TrickCount, static_cast<int>(g.LastTrick.size()));
  for (int i = 0; i < n; ++i) {
    Card c = g.TrickCards[i];
    c.FaceUp = true;
    c.InUse = true;
    c.Moving = false;
    c.Selected = false;
    g.LastTrick[i] = c;
  }
  g.LastTrickCount = n;
}

}  // namespace zandivar
