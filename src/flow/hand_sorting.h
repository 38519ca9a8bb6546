#pragma once

#include "state/game.h"

namespace zandivar {

// The human's cards 1.. glide onto (x, y), remembering where they lay.
void GatherHand(Game& g, float x, float y);
// The human's cards 1.. glide back to the places remembered by GatherHand.
void SpreadHand(Game& g);
// One step of the human's moving cards, then the arrival test on the last of them.
void MoveHandCards(Game& g);
// Orders the human's cards by suit (clubs, hearts, diamonds, spades), then
// from ace down to two; each place keeps its position on the table.
void SortHand(Game& g);

// The two sorting states and their arrivals.
void StepGatherHand(Game& g);
void StepSpreadHand(Game& g);
void ArriveGatherHand(Game& g);
void ArriveSpreadHand(Game& g);

}  // namespace zandivar
