#pragma once

#include "opponents/expert/card_set.h"
#include "opponents/expert/seat_view.h"
#include "state/game.h"

namespace zandivar {

// The engine's card for a CardIndex, and the CardIndex of an engine card.
int EngineCard(const Game& g, int cardIndex);
int CardIndexOf(const Game& g, int card);
// The cards the seat holds.
CardSet HeldCards(const Game& g, int seat);

// What the seat may know now, read from the store: its held cards, the won
// piles, its own discards, the table, the hand counts, the void flags and the
// turned trump card of deals 1 to 3. A trick decided but not yet gathered counts
// as gone, and the seat (its winner) leads the next one.
SeatView PlayView(const Game& g, int seat);
// The same before trick play: FirstPlayer leads the first trick.
SeatView ExchangeView(const Game& g, int seat);
// Whether the dealer names trumps this deal (deals 4 to 6).
bool NamesTrumps(const Game& g);
// ExchangeView as it will be once the deal's last card, now flying to its
// seat, has arrived and the deal's kind has fixed the contract.
SeatView DealtView(const Game& g, int seat);
// PlayView as it will be when trick play begins; when the seat is
// ActivePlayer, its chosen discards are replaced by the talon cards it draws.
SeatView RefilledView(const Game& g, int seat);

}  // namespace zandivar
