#pragma once

#include <vector>

namespace zandivar {

struct Game;

// Optional listener for the events of a deal (g.Observer). The game itself runs
// without one; tools and tests use it to follow a match without reading every
// frame. Each call comes after the store has been updated for the event.
class FlowObserver {
 public:
  virtual ~FlowObserver() = default;

  // SetUpDeal is done: DealNumber, FirstPlayer and the shuffled Deck are set.
  virtual void DealStarted(const Game&) {}
  // Deals 1-3: the turned card fixed trumps (TrumpSuit, Contract are set).
  virtual void TrumpTurned(const Game&, int /*cardIndex*/) {}
  // The contract of the deal is fixed; seat is the one that named it, -1 when
  // it follows from the deal number or the turned card.
  virtual void ContractFixed(const Game&, int /*seat*/) {}
  // A seat's discards have joined the discard pile (CardIndex values, in order).
  virtual void DiscardsMade(const Game&, int /*seat*/, const std::vector<int>& /*cards*/) {}
  // A seat drew a card from the talon.
  virtual void CardDrawn(const Game&, int /*seat*/, int /*cardIndex*/) {}
  // A seat's exchange turn is over (after its refill, or at once when it passed).
  virtual void ExchangeTurnEnded(const Game&, int /*seat*/) {}
  // The exchange is over; the quotas are set.
  virtual void QuotasSet(const Game&) {}
  // A card reached the table: it is the last of TrickCards and has left the hand.
  virtual void CardPlayed(const Game&, int /*seat*/, int /*cardIndex*/) {}
  // The trick is decided (TrickWinner, WinningCardPos).
  virtual void TrickResolved(const Game&) {}
  // The deal is scored (TricksTaken, DealScore, totals, score sheet, MatchResult).
  virtual void DealScored(const Game&) {}
};

}  // namespace zandivar
