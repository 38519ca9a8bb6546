#pragma once

#include <cstddef>
#include <string>

#include "state/game.h"

namespace zandivar {

// Where each part of the status line is written (table pixels, FontDeluxe): two
// lines above the human's hand, left of the won piles, and the bottom line
// between the mark and the clock. Drawn before any card, so no card is ever
// covered.
inline constexpr int kStatusDealX = 122, kStatusDealY = 363;
inline constexpr int kStatusDetailX = 122, kStatusDetailY = 391;
inline constexpr int kStatusPromptX = 262, kStatusPromptY = 572;
// The most characters each place holds without reaching a card, the won piles
// or the clock (17 pixels a character).
inline constexpr size_t kStatusLineChars = 31, kStatusPromptChars = 25;

// Draws the status line (Status) when ShowHints is on. At the deal's end only
// the prompt shows, over the score page's background.
void DrawStatusLine(Game& g);

}  // namespace zandivar
