#pragma once

#include <array>
#include <ostream>
#include <vector>

#include "state/flow_observer.h"
#include "state/game.h"

namespace zandivar {

// Writes the events of a match as JSON lines (the format is described in
// docs/transcript.md): deals with their shuffled deck, the turned card, the
// contract, each seat's exchange, every card played, tricks, scores, results.
class TranscriptWriter : public FlowObserver {
 public:
  explicit TranscriptWriter(std::ostream& out) : out_(out) {}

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
  std::ostream& out_;
  int match_ = 0;
  int trick_ = 0;
  std::array<std::vector<int>, 3> discards_, drawn_;
  std::vector<int> trick_seats_;
};

}  // namespace zandivar
