#pragma once

#include "state/card.h"
#include "state/game.h"

namespace zandivar {

// The arriving played card (a hand entry) becomes the next card of the trick.
void PutOnTable(Game& g, const Card& card);
// After the third card: decides the winner, who leads next.
void ResolveTrick(Game& g);
// First entry of the seat's hand holding the card.
int FindCardInHand(const Game& g, int cardIndex, int seat);
void StopTrickMotion(Game& g);
// The trick's cards join the winner's won pile and list of won cards.
void MoveTrickToWonPile(Game& g);
// Frees the table slots and drops the gathered cards from the table.
void ClearTable(Game& g);
// After the 39th card: "END OF MATCH" and the deal is scored.
void CheckDealEnd(Game& g);

// The trick play states and their arrivals.
void StepNormalPlay(Game& g);
void StepGathering(Game& g);
void StepGettingCards(Game& g);
void ArriveNormalPlay(Game& g, Card& card);
void ArriveGathering(Game& g);
void ArriveGettingCards(Game& g);

}  // namespace zandivar
