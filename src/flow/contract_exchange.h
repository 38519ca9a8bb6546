#pragma once

#include "state/card.h"
#include "state/game.h"

namespace zandivar {

// Quotas of the deal: FirstPlayer 4, FirstPlayer - 1 3 (6 in nullo deals),
// the dealer 6 (3 in nullo deals).
void SetQuotas(Game& g);
// Ends ActivePlayer's exchange turn: next seat, or trick play when every seat
// has exchanged or the talon is empty.
void FinishExchangeTurn(Game& g);
bool AllExchanged(const Game& g);
bool TalonEmpty(const Game& g);
// Lowest free entry of the seat's hand; 0 when there is none.
int FirstFreeEntry(const Game& g, int seat);

// Offers the human the four suit entries of the contract menu.
void ShowContractMenu(Game& g);
// The human names the contract of menu entry 0..5 (a HumanMove).
void NameHumanContract(Game& g, int entry);

// The contract and exchange states and their arrivals.
void StepAnnounceContract(Game& g);
void StepSelectDiscard(Game& g);
void StepRefillCards(Game& g);
void ArriveSelectDiscard(Game& g);
void ArriveRefillCards(Game& g, Card& card);

}  // namespace zandivar
