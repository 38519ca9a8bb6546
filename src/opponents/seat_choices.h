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

// A card has just reached the table: when the seat that plays next is an
// Expert computer seat, its search starts now, to be taken when it acts.
void ThinkAhead(Game& g);

}  // namespace zandivar
