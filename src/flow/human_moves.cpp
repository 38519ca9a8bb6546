/*
 * Judges the human's requested moves against the game's state and carries them out. MoveAllowed
 * only reads, while ApplyHumanMove writes and repeats none of the checks, so a move has to pass
 * MoveAllowed first; otherwise an Index of -1 would reach HandHuman. Playing a card and keeping
 * the whole hand both set HumanInputLocked, which makes MoveAllowed refuse further hand moves
 * until the lock is lifted.
 */
#include "flow/human_moves.h"

#include "flow/card_motion.h"
#include "flow/contract_exchange.h"
#include "flow/deal_setup.h"
#include "flow/exchange_discards.h"
#include "opponents/card_knowledge.h"
#include "state/rules.h"
#include "state/state_names.h"

namespace zandivar {

bool MoveAllowed(const Game& g, const HumanMove& move) {
  const bool humanDue = g.ActivePlayer == 0 && !g.HumanInputLocked;
  // The range is tested before HandHuman is read, so the default Index of -1 stops here, as does
  // an entry that is no longer in use.
  const bool inHand = move.Index >= 0 && move.Index < g.HandSize && g.HandHuman[move.Index].InUse;
  switch (move.Kind) {
    case MoveKind::None:
      return false;
    case MoveKind::PlayCard:
      return g.GameState == kStateNormalPlay && humanDue && inHand &&
             MayPlayCard(g, g.HandHuman[move.Index]);
    case MoveKind::SelectDiscard:
      return g.GameState == kStateSelectDiscard && humanDue && inHand && MaySelectDiscard(g);
    case MoveKind::UnselectDiscard:
      return g.GameState == kStateSelectDiscard && humanDue && inHand;
    case MoveKind::ConfirmExchange:
      return g.GameState == kStateSelectDiscard && humanDue;
    // Unlike the hand moves, naming does not depend on HumanInputLocked; the open menu is its gate
    // instead.
    case MoveKind::NameContract:
      // Only an open menu takes a choice: the entries keep their Shown flags
      // and places from an earlier deal, and a click then must not name the
      // contract of a deal another seat deals.
      return g.GameState == kStateAnnounceContract && g.ActivePlayer == 0 && g.ContractMenuOpen &&
             move.Index >= 0 && move.Index <= 5 && g.MenuButtons[move.Index].Shown;
    case MoveKind::NextDeal:
      return g.GameState == kStateEndOfMatch;
  }
  // Every case above returns, so only a Kind outside the enumerators gets here.
  return false;
}

void ApplyHumanMove(Game& g, const HumanMove& move) {
  switch (move.Kind) {
    case MoveKind::None:
      return;
    case MoveKind::PlayCard:
      NoteHumanPlay(g, move.Index);
      g.HumanActed = true;
      g.HumanInputLocked = true;
      PlayToTable(g, g.HandHuman[move.Index]);
      return;
    case MoveKind::SelectDiscard:
      g.HandHuman[move.Index].Selected = true;
      return;
    case MoveKind::UnselectDiscard:
      g.HandHuman[move.Index].Selected = false;
      return;
    case MoveKind::ConfirmExchange:
      // A selection takes the other path: ConfirmHumanDiscards carries on from here, and the lock
      // and FinishExchangeTurn below belong to keeping the hand.
      if (AnySelected(g)) {
        g.DiscardConfirmed = true;
        ConfirmHumanDiscards(g);
        return;
      }
      // Nothing selected: the human keeps the hand.
      g.HumanActed = true;
      g.HumanInputLocked = true;
      g.WaitingForHuman = false;
      FinishExchangeTurn(g);
      return;
    case MoveKind::NameContract:
      NameHumanContract(g, move.Index);
      return;
    case MoveKind::NextDeal:
      SetUpDeal(g);
      return;
  }
}

bool AnySelected(const Game& g) {
  for (int i = 0; i < g.HandSize; ++i)
    if (g.HandHuman[i].Selected) return true;
  return false;
}

bool MayPlayCard(const Game& g, const Card& card) {
  // A lead is free, and the test also keeps TrickCards[0] from being read before the trick has a
  // card.
  if (g.TrickCount < 1) return true;
  const int led = g.CardSuit[g.TrickCards[0].CardIndex];
  if (g.CardSuit[card.CardIndex] == led) return true;
  // With hearts led (suit 1), a spade (suit 3) passes only when seat 0 holds no heart.
  return !HumanHoldsSuit(g, led);
}

bool HumanHoldsSuit(const Game& g, int suit) {
  return SeatHoldsSuit(g, 0, suit);
}

}  // namespace zandivar
