#pragma once

#include "state/game.h"

namespace zandivar {

// Number of the human's cards selected for discarding.
int CountSelected(const Game& g);
// Whether the human may select one more card: fewer than 13 selected and fewer
// than the cards left in the talon.
bool MaySelectDiscard(const Game& g);
// Once confirmed (DiscardConfirmed), the human's selection becomes seat 0's
// discard list and its cards start towards the discard pile.
void ConfirmHumanDiscards(Game& g);
// The seat's chosen discards glide face down to the discard pile, when no card moves.
void StartDiscardMotion(Game& g, int seat);
// One step of the seat's discards, then the arrival test on the first of them.
void MoveDiscards(Game& g, int seat);
// Stops ActivePlayer's discards where they are.
void StopDiscards(Game& g);
// ActivePlayer's discards join the discard pile and leave the hand.
void TransferDiscards(Game& g);

}  // namespace zandivar
