#pragma once

#include <cstdint>
#include <functional>

#include "platform/headless/headless_platform.h"
#include "sim/invariant_checker.h"
#include "sim/observer_list.h"
#include "state/flow_observer.h"
#include "state/game.h"

namespace zandivar {

class ScriptedPlayer;

// A Game on a HeadlessPlatform with the options dialog's settings (deck "Royal",
// 800x600, full screen), the card tables without pictures, named placeholder
// sounds, and the first deal set up. Frames advance the clock by FrameMs;
// drawing is off unless asked for.
class MatchRunner {
 public:
  // extra, when given, hears the events from the first deal's set-up on.
  explicit MatchRunner(uint64_t seed = 1, bool slowAnimation = false,
                       FlowObserver* extra = nullptr);
  ~MatchRunner();
  MatchRunner(const MatchRunner&) = delete;
  MatchRunner& operator=(const MatchRunner&) = delete;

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
