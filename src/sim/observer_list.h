/*
 * Joins several observers into one, because a game has a single Observer pointer; Add builds the
 * list that the event methods serve.
 */
#pragma once

#include <vector>

#include "state/flow_observer.h"
#include "state/game.h"

namespace zandivar {

// Forwards every event to each of its observers in turn.
class ObserverList : public FlowObserver {
 public:
  // Stores the bare pointer without owning it, so the observer must outlive its use here; adding
  // it twice stores it twice.
  void Add(FlowObserver* o) { list_.push_back(o); }

  void DealStarted(const Game& g) override;
  void TrumpTurned(const Game& g, int c) override;
  void ContractFixed(const Game& g, int seat) override;
  void DiscardsMade(const Game& g, int seat, const std::vector<int>& cards) override;
  void CardDrawn(const Game& g, int seat, int c) override;
  void ExchangeTurnEnded(const Game& g, int seat) override;
  void QuotasSet(const Game& g) override;
  void CardPlayed(const Game& g, int seat, int c) override;
  void TrickResolved(const Game& g) override;
  void DealScored(const Game& g) override;

 private:
  std::vector<FlowObserver*> list_;
};

}  // namespace zandivar
