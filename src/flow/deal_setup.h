#pragma once

#include <array>

#include "state/card.h"
#include "state/game.h"

namespace zandivar {

// Clears the table, resets the deal (and after a finished match the match),
// shuffles, picks the first player; leaves GameState "DUMMY INITIAL DELAY".
void SetUpDeal(Game& g);
// The same with the deck in this order (CardIndex of Deck 0..51) instead of a
// shuffle: a deal resumed from a saved match is dealt again from its own deck.
void SetUpDealFromDeck(Game& g, const std::array<int, 52>& deck);
// Deck entries 0..51 get a random order of the 52 cards (rejection sampling).
void Shuffle(Game& g);
// DealOrder = ActivePlayer, ActivePlayer + 1, ..., 2, then 0, ..., ActivePlayer - 1.
void BuildDealOrder(Game& g);
// Places the visible top of the deck (at most eight cards).
void LayOutDeckPile(Game& g);
// After the 39th player card: the talon becomes Deck 39..51, DeckPos = 39.
void MoveTalonToDeck(Game& g);
// Deals 1-3: trumps from the turned card, which goes to the bottom of the deck.
void CutCardToBottom(Game& g);
// Arrivals of dealt cards (card is the moving Deck record).
void ReceiveDealtCard(Game& g, const Card& card);
void PlaceInTalon(Game& g, const Card& card);
void ResetToHome(Card& card);

// The dealing states: one step per frame, and their arrivals.
void StepDummyInitialDelay(Game& g);
void StepBriscolaCard(Game& g);
void StepBriscolaCardUnder(Game& g);
void StepDealingTalon(Game& g);
void StepDealingCards(Game& g);
void ArriveBriscolaCard(Game& g);
void ArriveBriscolaCardUnder(Game& g);
void ArriveDealingTalon(Game& g, Card& card);
void ArriveDealingCards(Game& g, Card& card);

}  // namespace zandivar
