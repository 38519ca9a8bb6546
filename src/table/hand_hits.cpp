/*
 * Finds what lies under a point by walking from the highest index down, so that overlapping
 * entries come out topmost first.
 */
#include "table/hand_hits.h"

namespace zandivar {
namespace {

bool Covers(const Card& c, int x, int y, HandPlace place) {
  // Both edges are excluded: with HomeX 100 and Width 10, x from 101 to 109 hits.
  if (place == HandPlace::Resting)
    return c.HomeX < x && x < c.HomeX + c.Width && c.HomeY < y && y < c.HomeY + c.Height;
  const double px = x, py = y;
  const double left = c.XPos, top = c.YPos;
  return left < px && px < left + c.Width && top < py && py < top + c.Height;
}

}  // namespace

HandHits HandEntriesAt(const Game& g, int x, int y, HandPlace place) {
  HandHits hits;
  for (int i = g.HandSize - 1; i >= 0; --i) {
    const Card& c = g.HandHuman[i];
    // Entries has 16 places, so HandSize must not exceed 16.
    if (c.InUse && !c.Moving && Covers(c, x, y, place)) hits.Entries[hits.Count++] = i;
  }
  return hits;
}

int MenuEntryAt(const Game& g, int x, int y) {
  for (int i = 5; i >= 0; --i) {
    const MenuButton& b = g.MenuButtons[i];
    if (b.Shown && x > b.XPos && x < b.XPos + b.Width && y > b.YPos && y < b.YPos + b.Height)
      return i;
  }
  return -1;
}

}  // namespace zandivar
