/*
 * Runs a whole game without a display: the constructor prepares settings, layout, devices and the
 * first deal, and Frame then moves input, clock, game and checks on by one step. RunUntil and
 * RunMatches repeat Frame, the latter steered by the checker's counters.
 */
#include "sim/match_runner.h"

#include <utility>

#include "flow/deal_setup.h"
#include "flow/update_frame.h"
#include "sim/scripted_player.h"
#include "state/card_tables.h"
#include "state/game_state.h"
#include "table/compute_layout.h"

namespace zandivar {

MatchRunner::MatchRunner(uint64_t seed, bool slowAnimation, FlowObserver* extra)
    : Sys(seed), G(Sys) {
  G.HandSize = 13;
  G.SlowAnimation = slowAnimation;
  G.ResolutionTag = "800x600";
  G.DeckFolder = "Royal";
  G.ScreenWidth = 800;
  G.ScreenHeight = 600;
  G.FullScreen = true;
  G.DrawingEnabled = false;
  ComputeLayout(G);
  InitGameState(G);
  Sys.OpenDisplay(G.FullScreen);
  Sys.GiveMeInput();
  Sys.KeyBoard();
  Sys.Mouse();
  Sys.OpenSound();
  const std::pair<SoundBuffer*, const char*> sounds[] = {
      {&G.SndCardFlip1, "CARDFLIP1.WAV"}, {&G.SndCardFlip2, "CARDFLIP2.WAV"},
      {&G.SndCardFlip3, "CARDFLIP3.WAV"}, {&G.SndSign1, "SIGN1.WAV"},
      {&G.SndSign2, "SIGN2.WAV"},         {&G.SndSign3, "SIGN3.WAV"},
      {&G.SndShuffle, "SHUFFLE.WAV"},     {&G.SndIntro, "INTRO.WAV"},
      {&G.SndWinGame, "WINGAME.WAV"},     {&G.SndLoseGame, "LOSEGAME.WAV"}};
  for (const auto& [var, name] : sounds) Sys.LoadSound(*var, name);
  SetCardFileNames(G);
  G.CardHeight = 153;
  // The observers are joined and attached before SetUpDeal, so that they hear the first deal's
  // events.
  Observers.Add(&Checker);
  if (extra) Observers.Add(extra);
  G.Observer = &Observers;
  SetUpDeal(G);
}

MatchRunner::~MatchRunner() {
  // Observers and Checker are declared after G and so are destroyed before it; G must not keep a
  // pointer to them.
  G.Observer = nullptr;
}

void MatchRunner::Frame() {
  if (Player) Player->BeforeFrame(G);
  Sys.AdvanceClock(FrameMs);
  UpdateFrame(G);
  ++Frames;
  Checker.AfterFrame(G);
}

bool MatchRunner::RunUntil(const std::function<bool(const Game&)>& done, int64_t maxFrames) {
  for (int64_t i = 0; i < maxFrames; ++i) {
    // Tested before each frame, so a condition that already holds costs no frame.
    if (done(G)) return true;
    Frame();
  }
  return done(G);
}

bool MatchRunner::RunMatches(int matches, int64_t maxFramesPerDeal) {
  const int target = Checker.MatchesFinished() + matches;
  while (Checker.MatchesFinished() < target) {
    // The frame limit starts anew with each scored deal, so one stuck deal ends the run.
    const int deals = Checker.DealsScored();
    if (!RunUntil([&](const Game&) { return Checker.DealsScored() > deals; }, maxFramesPerDeal))
      return false;
  }
  return true;
}

}  // namespace zandivar
