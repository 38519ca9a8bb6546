#include "flow/keyboard_play.h"

#include "flow/contract_exchange.h"
#include "flow/deal_setup.h"
#include "flow/exchange_discards.h"
#include "flow/play_aids.h"
#include "flow/state_names.h"
#include "opponents/card_knowledge.h"
#include "platform/platform.h"
#include "table/draw_table.h"
#include "table/mouse_picking.h"

namespace zandivar {
namespace {

bool Framable(const Game& g, int i) {
  const Card& c = g.HandHuman[static_cast<size_t>(i)];
  if (!c.InUse || c.Moving) return false;
  if (g.GameState == kStateNormalPlay) return MayPlayCard(g, c);
  return g.GameState == kStateSelectDiscard;
}

// The moves, made as the clicks make them.
void PlayEntry(Game& g, int i) {
  if (g.GameState != kStateNormalPlay || !MayPlayCard(g, g.HandHuman[static_cast<size_t>(i)]))
    return;
  NoteHumanPlay(g, i);
  g.HumanActed = true;
  g.HumanInputLocked = true;
  g.HumanPlayIndex = i;
}

void SelectEntry(Game& g, int i) {
  Card& c = g.HandHuman[static_cast<size_t>(i)];
  if (!c.Selected && MaySelectDiscard(g)) c.Selected = true;
}

void UnselectEntry(Game& g, int i) {
  g.HandHuman[static_cast<size_t>(i)].Selected = false;
  g.DiscardClickResult = i;
}

// A right click off the cards: confirms the selection, or keeps the hand.
void ConfirmExchange(Game& g) {
  g.DiscardClickResult = RightClickPick(g, -1, -1);
}

// A click in the middle of the menu entry of the suit, where it is shown.
void NameTrumps(Game& g, int suit) {
  PlaceMenuButtons(g);
  const MenuButton& b = g.MenuButtons[static_cast<size_t>(suit)];
  if (b.Shown) ContractMenuClick(g, b.XPos + b.Width / 2, b.YPos + b.Height / 2);
}

void FramedPlayKeys(Game& g) {
  if (KeyPressed(g, kKeyRight)) g.KeyFrame = NextFramedEntry(g, g.KeyFrame, +1);
  if (KeyPressed(g, kKeyLeft)) g.KeyFrame = NextFramedEntry(g, g.KeyFrame, -1);
  if (g.KeyFrame >= 0 && !Framable(g, g.KeyFrame)) g.KeyFrame = -1;

  const bool enter = KeyPressed(g, kKeyEnter), space = KeyPressed(g, kKeySpace);
  if (g.GameState == kStateNormalPlay) {
    if ((enter || space) && g.KeyFrame >= 0) PlayEntry(g, g.KeyFrame);
  } else if (g.GameState == kStateSelectDiscard) {
    if (KeyPressed(g, kKeyBackspace) && g.KeyFrame >= 0) {
      UnselectEntry(g, g.KeyFrame);
    } else if ((enter || space) && g.KeyFrame >= 0) {
      SelectEntry(g, g.KeyFrame);
    } else if (enter) {
      ConfirmExchange(g);
    }
  }
}

}  // namespace

int NextFramedEntry(const Game& g, int from, int direction) {
  const int n = g.HandSize;
  int i = from < 0 ? (direction > 0 ? 0 : n - 1) : from + direction;
  for (; i >= 0 && i < n; i += direction)
    if (Framable(g, i)) return i;
  return -1;
}

void HandleKeyboardPlay(Game& g) {
  Platform& sys = *g.Sys;
  if (g.GameState == kStateEndOfMatch) {
    if (AnyKeyPressed(g)) SetUpDeal(g);
    return;
  }
  if (sys.GamePaused) return;
  if (g.GameState == kStateAnnounceContract) {
    if (g.ActivePlayer != 0 || !g.ContractMenuOpen) return;
    const uint8_t keys[4] = {kKeyC, kKeyH, kKeyD, kKeyS};  // suit codes 0..3
    for (int suit = 0; suit < 4; ++suit)
      if (KeyPressed(g, keys[suit])) NameTrumps(g, suit);
    return;
  }
  if (!HumanMayAct(g)) {
    g.KeyFrame = -1;
    return;
  }
  FramedPlayKeys(g);
}

}  // namespace zandivar
