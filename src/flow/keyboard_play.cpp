/*
 * Turns one frame's key presses into at most one human move and keeps KeyFrame on a card that can
 * be acted on. HandleKeyboardPlay moves or drops the frame first and only then lets KeyboardMove
 * read the other keys, so Right and Enter in the same frame act on the newly framed card.
 * MoveAllowed has the last word, and the move is returned, not applied.
 */
#include "flow/keyboard_play.h"

#include "flow/play_aids.h"
#include "platform/platform.h"
#include "state/state_names.h"

namespace zandivar {
namespace {

bool Framable(const Game& g, int i) {
  const Card& c = g.HandHuman[static_cast<size_t>(i)];
  if (!c.InUse || c.Moving) return false;
  if (g.GameState == kStateNormalPlay) return MayPlayCard(g, c);
  // Selected cards count in the exchange too, since Backspace has to reach them.
  return g.GameState == kStateSelectDiscard;
}

}  // namespace

int NextFramedEntry(const Game& g, int from, int direction) {
  const int n = g.HandSize;
  // With 13 entries, Right from entry 12 starts at 13, so the loop never runs and the result is
  // -1; the next Right then starts again at entry 0.
  int i = from < 0 ? (direction > 0 ? 0 : n - 1) : from + direction;
  for (; i >= 0 && i < n; i += direction)
    if (Framable(g, i)) return i;
  return -1;
}

bool PlayingKeyPressed(const Game& g) {
  for (const uint8_t key :
       {kKeyLeft, kKeyRight, kKeyEnter, kKeySpace, kKeyBackspace, kKeyC, kKeyD, kKeyS})
    if (KeyPressed(g, key)) return true;
  return g.GameState == kStateAnnounceContract && KeyPressed(g, kKeyH);
}

HumanMove KeyboardMove(const Game& g) {
  if (g.GameState == kStateEndOfMatch)
    return AnyKeyPressed(g) ? HumanMove{MoveKind::NextDeal} : HumanMove{};
  if (g.GamePaused) return {};
  if (g.GameState == kStateAnnounceContract) {
    const uint8_t keys[4] = {kKeyC, kKeyH, kKeyD, kKeyS};  // the menu's entries 0..3
    for (int suit = 0; suit < 4; ++suit)
      if (KeyPressed(g, keys[suit])) return {MoveKind::NameContract, suit};
    return {};
  }
  const bool enter = KeyPressed(g, kKeyEnter), space = KeyPressed(g, kKeySpace);
  const int framed = g.KeyFrame;
  if (g.GameState == kStateNormalPlay) {
    if ((enter || space) && framed >= 0) return {MoveKind::PlayCard, framed};
  } else if (g.GameState == kStateSelectDiscard) {
    if (KeyPressed(g, kKeyBackspace) && framed >= 0) return {MoveKind::UnselectDiscard, framed};
    if ((enter || space) && framed >= 0) {
      // A card already selected gives no move, so Enter on it does not fall through to confirming
      // the exchange.
      if (g.HandHuman[static_cast<size_t>(framed)].Selected) return {};
      return {MoveKind::SelectDiscard, framed};
    }
    if (enter) return {MoveKind::ConfirmExchange};
  }
  return {};
}

HumanMove HandleKeyboardPlay(Game& g) {
  if (PlayingKeyPressed(g)) g.LastInputWasKey = true;
  if (!HumanMayAct(g)) {
    g.KeyFrame = -1;
  } else {
    // Every press moves it, however quickly they came.
    for (int i = 0; i < g.Input.Presses[kKeyRight]; ++i)
      g.KeyFrame = NextFramedEntry(g, g.KeyFrame, +1);
    // Right presses are all taken before Left ones, whatever order they came in: from entry 3, two
    // Rights and a Left give 4 if all the cards around it can be framed.
    for (int i = 0; i < g.Input.Presses[kKeyLeft]; ++i)
      g.KeyFrame = NextFramedEntry(g, g.KeyFrame, -1);
    // A frame can go stale without a press, for instance when its card no longer follows the suit
    // led.
    if (g.KeyFrame >= 0 && !Framable(g, g.KeyFrame)) g.KeyFrame = -1;
  }
  const HumanMove move = KeyboardMove(g);
  return MoveAllowed(g, move) ? move : HumanMove{};
}

}  // namespace zandivar
