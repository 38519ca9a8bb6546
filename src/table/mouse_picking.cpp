/*
 * Turns clicks on the human's hand into plays, discard selections and the end of an exchange turn.
 * GameState decides what a hit means, and cards not in use or still moving are passed over.
 * Playing a card or passing sets HumanActed and HumanInputLocked, and the lock makes LeftClickPick
 * ignore further clicks.
 */
#include "table/mouse_picking.h"

#include "flow/contract_exchange.h"
#include "flow/exchange_discards.h"
#include "opponents/card_knowledge.h"
#include "state/state_names.h"

namespace zandivar {
namespace {

bool Pickable(const Card& c) {
  return c.InUse && !c.Moving;
}

}  // namespace

int LeftClickPick(Game& g, int x, int y) {
  if (g.HumanInputLocked) return -1;
  const double px = x, py = y;
  for (int i = g.HandSize - 1; i >= 0; --i) {
    Card& c = g.HandHuman[i];
    if (!Pickable(c)) continue;
    const double left = c.XPos, top = c.YPos;
    if (!(left < px && px < left + c.Width && top < py && py < top + c.Height)) continue;
    // A card that may not be played does not end the scan, so a legal card under it at the same
    // point is taken instead.
    if (g.GameState == kStateNormalPlay && MayPlayCard(g, c)) {
      NoteHumanPlay(g, i);
      g.HumanActed = true;
      g.HumanInputLocked = true;
      return i;
    }
    if (g.GameState == kStateSelectDiscard && MaySelectDiscard(g)) {
      c.Selected = true;
      return i;
    }
  }
  return -1;
}

int RightClickPick(Game& g, int x, int y) {
  int k = -1;
  for (int i = g.HandSize - 1; i >= 0; --i) {
    Card& c = g.HandHuman[i];
    if (!Pickable(c)) continue;
    if (!(c.HomeX < x && x < c.HomeX + c.Width && c.HomeY < y && y < c.HomeY + c.Height)) continue;
    if (g.GameState == kStateSelectDiscard) {
      c.Selected = false;
      k = i;
      break;
    }
  }
  // Beyond this point the discard selection is on and the click hit no card.
  if (g.GameState != kStateSelectDiscard || k != -1) return k;
  if (AnySelected(g)) {
    g.DiscardConfirmed = true;
    ConfirmHumanDiscards(g);
    return -1;
  }
  // Nothing selected: the human keeps the hand.
  g.HumanActed = true;
  g.HumanInputLocked = true;
  g.WaitingForHuman = false;
  FinishExchangeTurn(g);
  return -1;
}

bool AnySelected(const Game& g) {
  for (int i = 0; i < g.HandSize; ++i)
    if (g.HandHuman[i].Selected) return true;
  return false;
}

bool MayPlayCard(const Game& g, const Card& card) {
  if (g.TrickCount < 1) return true;
  // The first card of the trick sets the suit. If it is suit 2, a card of suit 1 may be played
  // only when no hand card in use has suit 2.
  const int led = g.CardSuit[g.TrickCards[0].CardIndex];
  if (g.CardSuit[card.CardIndex] == led) return true;
  return !HumanHoldsSuit(g, led);
}

bool HumanHoldsSuit(const Game& g, int suit) {
  for (int i = 0; i < g.HandSize; ++i) {
    const Card& c = g.HandHuman[i];
    if (c.InUse && g.CardSuit[c.CardIndex] == suit) return true;
  }
  return false;
}

}  // namespace zandivar
