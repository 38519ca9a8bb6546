/*
 * Handles the hint, the sound switch and the look back at the last trick, and answers the
 * questions about presses and turns that other input code asks. HandleAidKeys has to run once per
 * frame: a second run would copy LeftSeen into LeftBefore again, and LeftPressed would miss the
 * press. It leaves its results in the game store, where DrawAidsOverTable finds LastTrickHeld.
 */
#include "flow/play_aids.h"

#include "flow/game_states.h"
#include "opponents/hint_choice.h"
#include "platform/platform.h"
#include "state/state_names.h"
#include "table/aid_drawing.h"
#include "table/aid_hits.h"

namespace zandivar {
namespace {

void AskForHint(Game& g) {
  g.HintMarks.fill(false);
  g.HintMarkCount = 0;
  if (g.GameState == kStateNormalPlay) {
    // A negative result marks nothing, leaves the count at 0 and takes the keyboard's frame off
    // the hand.
    const int card = HintCard(g);
    if (card >= 0) g.HintMarks[static_cast<size_t>(card)] = true, g.HintMarkCount = 1;
    // The keyboard's frame goes to the card too: Enter plays it.
    g.KeyFrame = card;
  } else {
    for (int entry : HintDiscards(g)) g.HintMarks[static_cast<size_t>(entry)] = true;
    // Counting the marks and not the list means an entry listed twice counts once.
    for (bool marked : g.HintMarks) g.HintMarkCount += marked ? 1 : 0;
  }
  g.HintShown = true;
  // The state and the number of cards played are stamped here so that HandleAidKeys can tell when
  // the hint is out of date.
  g.HintState = g.GameState;
  g.HintCardsPlayed = g.CardsPlayed;
}

}  // namespace

bool HumanMayAct(const Game& g) {
  return g.ActivePlayer == 0 && g.WaitingForHuman && !g.HumanInputLocked && !AnyCardMoving(g);
}

bool KeyPressed(const Game& g, uint8_t key) {
  return g.Input.Presses[key] > 0;
}

bool AnyKeyPressed(const Game& g) {
  for (size_t k = 0; k < g.Input.Presses.size(); ++k) {
    const auto key = static_cast<uint8_t>(k);
    if (key == kKeyEscape || key == kKeyP || key == kKeyM || key == kKeyF1) continue;
    if (KeyPressed(g, key)) return true;
  }
  return false;
}

bool LeftPressed(const Game& g) {
  return g.LeftSeen && !g.LeftBefore;
}

void HandleAidKeys(Game& g) {
  Platform& sys = *g.Sys;
  // The old value has to be saved before the button is read again, or no press would ever show as
  // a change.
  g.LeftBefore = g.LeftSeen;
  g.LeftSeen = g.Input.Button(0);
  // Once set, SwallowLeft outlasts the press and ends here only when the button is up.
  if (!g.LeftSeen) g.SwallowLeft = false;
  const bool rightPressed = g.Input.Button(1) && !g.RightBefore;
  g.RightBefore = g.Input.Button(1);
  if (LeftPressed(g) || rightPressed) g.LastInputWasKey = false;

  const int64_t now = sys.GetTickCount();
  if (!g.Notice.empty() && now >= g.NoticeUntil) {
    g.Notice.clear();
    g.PausedFrameShown = false;  // a pause under way shows the line without it
  }
  if (g.Input.Presses[kKeyM] > 0) {
    // Each press switches: two within one frame leave the sound as it was.
    if (g.Input.Presses[kKeyM] % 2 == 1) g.SoundOn = !g.SoundOn;
    // This and the notice follow an even number of presses too, so the line shows the unchanged
    // setting for a fresh two seconds.
    sys.SetSoundMuted(!g.SoundOn);
    g.Notice = Tr(g.SoundOn ? kSoundOnNotice : kSoundOffNotice);
    g.NoticeUntil = now + kNoticeMs;
    g.PausedFrameShown = false;
  }

  if (g.HintShown && (g.GameState != g.HintState || g.CardsPlayed != g.HintCardsPlayed ||
                      g.ActivePlayer != 0 || g.HumanInputLocked))
    g.HintShown = false;
  // In the contract menu H names hearts, not a hint.
  if (KeyPressed(g, kKeyH) && HumanMayAct(g) && !g.ScoresShown && !g.KeysPanelShown &&
      (g.GameState == kStateNormalPlay || g.GameState == kStateSelectDiscard))
    AskForHint(g);

  // The right button is left out during the exchange because there it unselects a card or
  // confirms.
  g.LastTrickHeld =
      g.LastTrickCount > 0 &&
      (g.Input.KeyDown(kKeyL) || (g.Input.Button(1) && g.GameState != kStateSelectDiscard &&
                                  HumanWonPileAt(g, g.Input.MouseX, g.Input.MouseY)));
}

void DrawAidsOverTable(Game& g) {
  if (g.GameState == kStateEndOfMatch) return;
  DrawHintFrames(g);
  DrawKeyFrame(g);
  if (g.LastTrickHeld) DrawLastTrick(g);
}

}  // namespace zandivar
