#pragma once

#include "state/game.h"

namespace zandivar {

// A computer seat's choices at its strength: the fixed rules (Classic) or
// the search (Expert). Each does what the Classic routine it stands for does
// to the store.

// As ChooseContract: names trumps, sets Contract and TrumpSuit, returns the code.
int SeatContract(Game& g, int seat);
// As ChooseDiscards: the seat's DiscardTotal, DiscardSlots, DiscardIds and OwnDiscards.
void SeatDiscards(Game& g, int seat);
// As PlayComputerCard: the CardIndex to play, a failure to follow noted.
int SeatCard(Game& g, int seat);

// An Expert computer seat's search starts as soon as what it depends on is
// known, to be taken when the game's pace has the seat act.

// A card has just reached the table: the search of the seat that plays next.
void ThinkAhead(Game& g);
// The deal's last card has left the deck: the hands are dealt, and the dealer
// names trumps (deals 4 to 6) or exchanges first while the card flies.
void ThinkAheadOfDealEnd(Game& g);
// ActivePlayer has chosen its discards: the exchange search of the seat after
// it, and the first lead's once it is settled.
void ThinkAheadOfExchange(Game& g);

}  // namespace zandivar
