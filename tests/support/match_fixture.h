#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "flow/flow_observer.h"
#include "platform/headless/headless_platform.h"
#include "state/game.h"

namespace zandivar {

class ScriptedPlayer;

// Forwards every event to each of its observers in turn.
class ObserverList : public FlowObserver {
 public:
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

// A Game on a HeadlessPlatform with the options dialog's settings (deck "Royal",
// 800x600, full screen), the card tables without pictures, named placeholder
// sounds, and the first deal set up. Frames advance the clock by FrameMs;
// drawing is off unless asked for.
class MatchFixture {
 public:
  // extra, when given, hears the events from the first deal's set-up on.
  explicit MatchFixture(uint64_t seed = 1, bool slowAnimation = false,
                        FlowObserver* extra = nullptr);
  ~MatchFixture();
  MatchFixture(const MatchFixture&) = delete;
  MatchFixture& operator=(const MatchFixture&) = delete;

  HeadlessPlatform Sys;
  Game G;
  InvariantChecker Checker;
  ObserverList Observers;
  ScriptedPlayer* Player = nullptr;  // acts before each frame when set
  int64_t FrameMs = 16;
  int64_t Frames = 0;

  // One frame: the player's input, the clock, UpdateFrame, the checks.
  void Frame();
  // Frames until done(G) holds; false when maxFrames pass first.
  bool RunUntil(const std::function<bool(const Game&)>& done, int64_t maxFrames);
  // Frames until the given number of matches has been scored to the end.
  bool RunMatches(int matches, int64_t maxFramesPerDeal = 60000);
};

}  // namespace zandivar
