#pragma once

#include "state/deal_kind.h"
#include "state/game.h"

namespace zandivar {

// The rules of a deal in one place (with the codes and kinds of deal_kind.h):
// flow, the opponents, the status line, the statistics and the match checker
// all ask these.

// Rank strength of a CardIndex: 0 for a two up to 12 for an ace.
int CardStrength(const Game& g, int cardIndex);

// Card a (played later) beats card b (CardIndex values) under TrumpSuit:
// a trump beats every non-trump and every lower trump; otherwise only a
// stronger card of b's suit beats it. False while the table is empty.
bool CardBeats(const Game& g, int a, int b);

// The position among the cards on the table (0 the card led) of the one that
// takes the trick: the highest trump, else the highest card of the suit led.
int WinningTrickPos(const Game& g);

// Some card in use in the seat's hand has the suit.
bool SeatHoldsSuit(const Game& g, int seat, int suit);

// The tricks the seat has taken in this deal: three cards of its won list each.
int TricksWon(const Game& g, int seat);

}  // namespace zandivar
