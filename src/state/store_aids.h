#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/card.h"

namespace zandivar {

// What the status line says, in its three places: the deal and its trumps, the
// human's prompt (or whose turn it is), and a second line that holds each seat's
// tricks against its quota in trick play and the rest of the prompt in the
// exchange. Empty parts are not drawn.
struct StatusText {
  std::string Deal;
  std::string Prompt;
  std::string Detail;

  bool operator==(const StatusText&) const = default;
};

// The play aids added to the table: all off by default, so that a store made
// for a test or a tool plays and looks as the table always has.
struct AidStore {
  // "Show hints on the table": the status line, the pause sign and the hint frame.
  bool ShowHints = false;
  // "Sound": off silences every sound through the platform; M switches it.
  bool SoundOn = true;
  // The status line as this frame shows it (set by the frame update).
  StatusText Status;

  // The last completed trick, as its cards lay when it was decided.
  std::array<Card, 3> LastTrick{};
  int LastTrickCount = 0;
  // L or the right button on the human's won pile is held this frame.
  bool LastTrickHeld = false;

  // The hint asked for with H: the human's hand entries it frames, for the turn
  // it was asked in (the state and the number of cards played then).
  bool HintShown = false;
  std::array<bool, 16> HintMarks{};
  int HintMarkCount = 0;
  std::string HintState;
  int HintCardsPlayed = 0;

  // While paused, the screen shows the paused frame: the last table frame
  // with the aids off, the table with the pause sign once it is drawn.
  bool PausedFrameShown = false;

  // The keyboard's frame: the HandHuman entry Enter acts on, -1 for none.
  int KeyFrame = -1;
  // Pages over the table while the game waits: the scores so far (the SCORES
  // tab or Tab) and the panel of keys and clicks (F1).
  bool ScoresShown = false;
  bool KeysPanelShown = false;
  // The left button that closed a page is ignored until it is released.
  bool SwallowLeft = false;

  // The buttons as this frame and the last one saw them, so that each click
  // acts once.
  bool LeftSeen = false, LeftBefore = false, RightBefore = false;
  // The last key or click that plays was a key: what to do is told with the
  // keys too.
  bool LastInputWasKey = false;

  // A short word on the status line (M's "Sound off"), shown until the tick.
  std::string Notice;
  int64_t NoticeUntil = 0;

  bool operator==(const AidStore&) const = default;
};

}  // namespace zandivar
