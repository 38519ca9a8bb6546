#pragma once

#include <array>

#include "state/game.h"

namespace zandivar {

// Position of the first of the first `count` entries of `hand` holding the card
// of that rank strength and suit code, or -1.
int FindCard(const Game& g, int strength, int suit, int count, const Hand& hand);

// Keep value of each hand position: 100 (50000 for a trump) times 0.8 for every
// higher card of its suit held and 0.4 for every higher card missing.
std::array<float, 16> KeepValues(const Game& g, int count, const Hand& hand);

// Cards that may still be drawn: 52 - DeckPos, at most 13 (never below 0).
int MaxDiscards(const Game& g);

// The hand positions a seat would discard from the first `count` cards of
// `hand`, in the order chosen, into slots; returns how many (at most MaxDiscards).
int ChooseDiscardPositions(const Game& g, int count, const Hand& hand, int (&slots)[15]);

// A seat's exchange: writes DiscardTotal, DiscardSlots and DiscardIds of the
// seat's record and remembers the cards in OwnDiscards/OwnDiscardCount.
// DiscardTotal 0 means the seat keeps its hand.
void ChooseDiscards(Game& g, int seat);

}  // namespace zandivar
