#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/flow_observer.h"
#include "state/game.h"

namespace zandivar {

// The rules a match must keep, checked after every frame and at each event:
// every card in exactly one place while nothing moves, the follow-suit rule and
// the turn order, the exchange in turn order from the dealer, quotas summing to
// 13, deal scores and totals summing to 0, the score sheet's restart after nine
// rows, the match result only after the twelfth deal, the order of the states
// of a deal, the sorted hand after R, and nothing moving while paused.
// Failures are collected as text.
class InvariantChecker : public FlowObserver {
 public:
  void AfterFrame(const Game& g);
  // A test rearranged the match (a deal set up by hand): the checks of the deal
  // sequence and the score sheet wait for the next match's first deal.
  void Restart();
  const std::vector<std::string>& Failures() const { return failures_; }

  int DealsScored() const { return deals_scored_; }
  int MatchesFinished() const { return matches_finished_; }
  int SortsCompleted() const { return sorts_completed_; }
  int PausedFrames() const { return paused_frames_; }

  void DealStarted(const Game& g) override;
  void ContractFixed(const Game& g, int seat) override;
  void DiscardsMade(const Game& g, int seat, const std::vector<int>& cards) override;
  void ExchangeTurnEnded(const Game& g, int seat) override;
  void QuotasSet(const Game& g) override;
  void CardPlayed(const Game& g, int seat, int c) override;
  void TrickResolved(const Game& g) override;
  void DealScored(const Game& g) override;

 private:
  void Fail(const Game& g, const std::string& what);
  void CheckCardPlaces(const Game& g);
  void CheckStateSequence(const Game& g);
  void CheckPaused(const Game& g);

  std::vector<std::string> failures_;
  int deals_scored_ = 0;
  int matches_finished_ = 0;
  int sorts_completed_ = 0;
  int paused_frames_ = 0;
  int64_t frame_ = 0;

  // This deal.
  std::vector<int> discards_;
  int exchange_turns_ = 0;
  int contracts_fixed_ = 0;
  int tricks_ = 0;
  int cards_in_trick_ = 0;
  int next_seat_ = -1;  // who must play next, -1 before the first card
  bool quotas_set_ = false;
  int talon_deals_ = 0;
  bool saw_briscola_ = false;
  bool saw_announce_ = false;

  // This match: the deal scores in order.
  std::vector<std::array<int, 3>> match_scores_;
  bool whole_match_ = true;  // this match was followed from its first deal

  // States.
  std::string logical_;      // the state with "PAUSED" read as the state it returns to
  std::string before_sort_;  // the state the R key interrupted
  std::string last_state_;
  bool was_paused_ = false;
  uint64_t paused_signature_ = 0;
};

}  // namespace zandivar
