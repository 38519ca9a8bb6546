#pragma once

#include "platform/rect.h"
#include "state/game.h"

namespace zandivar {

// The places of the status line (table pixels, FontDeluxe): two lines above
// the human's hand, between the talon and discard pile on the left and the won
// piles on the right, and the bottom line between the mark and the clock. Each
// text is written at its box's corner and must lie within the box; nothing at
// rest on the table reaches into a box (the contract menu and the human's
// contract sign cover the upper two, which are then left empty).
inline constexpr Rect kStatusDealBox{143, 363, 780, 390};
inline constexpr Rect kStatusDetailBox{143, 391, 655, 418};
inline constexpr Rect kStatusPromptBox{262, 572, 700, 599};

// Draws the status line (Status) when ShowHints is on. At the deal's end only
// the prompt shows, over the score page's background.
void DrawStatusLine(Game& g);

}  // namespace zandivar
