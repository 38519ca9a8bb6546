#pragma once

#include <array>

#include "state/game.h"

namespace zandivar {

// Which card of the human's hand, or which contract menu entry, lies under a
// point. Hit tests only read the store; what a click means is decided in flow/.

// Where a hand card is looked for: where it is drawn now (left clicks), or
// where it rests in the hand (right clicks, which must not follow a card that
// is lifted or sliding).
enum class HandPlace { Drawn, Resting };

// The hand entries under (x, y), the top card (the highest entry) first. Only
// cards in use and not moving count; a point on an edge misses.
struct HandHits {
  std::array<int, 16> Entries{};
  int Count = 0;
};
HandHits HandEntriesAt(const Game& g, int x, int y, HandPlace place);

// The shown contract menu entry under (x, y) (edges miss), or -1.
int MenuEntryAt(const Game& g, int x, int y);

}  // namespace zandivar
