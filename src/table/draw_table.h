#pragma once

#include <string>

#include "platform/platform.h"
#include "state/card.h"
#include "state/game.h"

namespace zandivar {

// The frame's background picture at (0, 0), without colour key; erases the last frame.
void DrawBackground(Game& g);
// The left strip of the score page at the right border of the table.
void DrawScorePageTab(Game& g);
// Everything on the table, in stacking order: piles, deck, trick, hands, signs,
// contract menu, deck stack, score page, clock and mark.
void DrawTable(Game& g);
// The mouse cursor, hot spot (16, 16), 32 x 32, keyed; drawn last.
void DrawCursor(Game& g);
// One card at its rounded position: face or back, nothing when not in use.
void DrawCard(Game& g, const Card& card);
// The score page over the background (the table hidden), with its rules and texts.
void DrawScoreSheet(Game& g);
// The clock and the mark on the bottom line.
void DrawClockAndMark(Game& g);
// The score table on the score page: header, rows, totals and result.
void DrawScoreText(Game& g);

// The clock text "hh:mm AM" / "hh:mm PM" (12-hour clock, two digits each).
std::string ClockText(const LocalTime& t);
// The one-line mark at the bottom left of the table.
inline constexpr const char* kMarkText = "Zandivar 1.0.0";

}  // namespace zandivar
