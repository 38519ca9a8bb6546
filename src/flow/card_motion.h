#pragma once

#include "state/card.h"
#include "state/game.h"

namespace zandivar {

// Aims the card at (x, y) in DealSteps steps; no sound, no check.
void SetMotion(Game& g, Card& card, int x, int y);
// SetMotion with a card sound, only when no card is moving.
void MoveCard(Game& g, Card& card, int x, int y);
// The active seat's card glides to its table slot, with a small random offset.
void PlayToTable(Game& g, Card& card);
// A dealt card glides to the seat's next hand place (its HandCount).
void DealToSeat(Game& g, Card& card, int seat);
// A drawn card glides to place slot of the seat's hand.
void DealToHandSlot(Game& g, int slot, Card& card, int seat);
// A dealt card glides onto the talon's next place.
void DealToTalon(Game& g, Card& card);
// Deals 1-3: the top card turns face up and slides out below the deck.
void TurnUpTrump(Game& g, Card& card);
// The turned card slides back, half under the deck.
void TuckTrumpUnder(Game& g, Card& card);
// Every trick card but the winning one glides onto (x, y).
void GatherTrick(Game& g, float x, float y);
// The gathered trick glides face down to a won pile at (x, y).
void SendTrickToPile(Game& g, int x, int y);
// One of the three card sounds / one of the three sign sounds.
void PlayCardSound(Game& g);
void PlaySignSound(Game& g);
// The three seats' table slots, all free.
void SetTableSlots(Game& g);

}  // namespace zandivar
