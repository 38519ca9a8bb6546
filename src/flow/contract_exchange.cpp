/*
 * Runs the part of a deal between the dealing and the trick play. If the deal calls for it a
 * contract is named first; then the seats in turn discard and draw replacements from the talon,
 * which by now is the tail of Deck. The Step functions run once per frame and start or advance
 * motions, while the Arrive functions run when a motion ends and store its result.
 * FinishExchangeTurn closes a seat's turn and either passes it on or opens trick play.
 */
#include "flow/contract_exchange.h"

#include "flow/card_motion.h"
#include "flow/deal_setup.h"
#include "flow/exchange_discards.h"
#include "flow/game_states.h"
#include "opponents/seat_choices.h"
#include "state/flow_observer.h"
#include "state/game_state.h"
#include "state/rules.h"
#include "state/state_names.h"
#include "table/menu_layout.h"

namespace zandivar {

// Places are counted downwards from FirstPlayer: with FirstPlayer 2, places 0, 1 and 2 go to seats
// 2, 1 and 0.
void SetQuotas(Game& g) {
  const DealKind kind = KindOfDeal(g.DealNumber);
  int seat = g.FirstPlayer;
  for (int place = 0; place < 3; ++place, seat = SeatBelow(seat))
    g.Players[seat].Quota = DealQuota(kind, place);
  if (g.Observer) g.Observer->QuotasSet(g);
}

void FinishExchangeTurn(Game& g) {
  const int seat = g.ActivePlayer;
  g.Players[seat].ExchangeDone = true;
  g.ActivePlayer = SeatBelow(g.ActivePlayer);
  g.GameState = kStateSelectDiscard;
  if (g.Observer) g.Observer->ExchangeTurnEnded(g, seat);
  if (AllExchanged(g) || TalonEmpty(g)) {
    g.GameState = kStateNormalPlay;
    // Trick play steps ActivePlayer down before each card: FirstPlayer leads.
    g.ActivePlayer = SeatAbove(g.FirstPlayer);
    SetQuotas(g);
  }
}

bool AllExchanged(const Game& g) {
  return g.Players[0].ExchangeDone && g.Players[1].ExchangeDone && g.Players[2].ExchangeDone;
}

// DeckPos enters the exchange at 39 and rises by one per drawn card, so 52 is reached after
// thirteen draws.
bool TalonEmpty(const Game& g) {
  return g.DeckPos == 52;
}

int FirstFreeEntry(const Game& g, int seat) {
  const Hand& hand = g.HandOf(seat);
  for (int i = 0; i < g.HandSize; ++i)
    if (!hand[i].InUse) return i;
  return 0;
}

void ShowContractMenu(Game& g) {
  for (int k = 0; k < 4; ++k) g.MenuButtons[k].Shown = true;
  PlaceMenuButtons(g);
}

void NameHumanContract(Game& g, int entry) {
  g.SeatBanners[0].Image = entry;
  g.SeatBanners[0].Shown = true;
  // Entries from kNoTrumps up all play without a trump suit; Contract alone tells them apart.
  g.TrumpSuit = entry >= kNoTrumps ? kNoTrumps : entry;
  g.Players[0].ContractUsed[entry] = true;
  g.Contract = entry;
  g.SeatBanners[SeatAfter(g, 1)].Shown = false;
  g.SeatBanners[SeatAfter(g, 2)].Shown = false;
  g.WaitingForHuman = false;
  g.HumanActed = true;
  g.StepPhase = true;
  g.ContractMenuOpen = false;
  if (g.Observer) g.Observer->ContractFixed(g, 0);
}

void StepAnnounceContract(Game& g) {
  if (g.WaitingForHuman) return;
  if (!g.StepPhase) {
    if (g.DelayDone) g.DelayDone = false;
    g.ActivePlayer = SeatBelow(g.ActivePlayer);  // now the dealer
    g.SeatBanners[SeatAfter(g, 1)].Shown = false;
    g.SeatBanners[SeatAfter(g, 2)].Shown = false;
    if (g.ActivePlayer == 0) {
      g.ContractMenuOpen = true;
      ShowContractMenu(g);
      OpenHumanTurn(g);
    } else {
      const int c = SeatContract(g, g.ActivePlayer);
      g.SeatBanners[g.ActivePlayer].Image = c;
      g.SeatBanners[g.ActivePlayer].Shown = true;
      g.StepPhase = true;
      if (g.Observer) g.Observer->ContractFixed(g, g.ActivePlayer);
    }
    return;
  }
  if (g.HumanActed) g.WaitingForHuman = false;
  // Set before StartDelay, which saves the current state as the one to return to after the pause.
  g.GameState = kStateSelectDiscard;
  if (!g.DelayDone) StartDelay(g, 1700);  // the named contract stays on show
  g.StepPhase = false;
}

void StepSelectDiscard(Game& g) {
  if (AnyCardMoving(g) && g.GameState == kStateSelectDiscard) MoveDiscards(g, g.ActivePlayer);
  if (g.GameState != kStateSelectDiscard) return;  // the discards have just arrived
  g.SeatBanners[g.ActivePlayer].Shown = false;
  // WaitingForHuman stays set while the human's discards glide, so they get only the step above; a
  // computer seat's go on to the second step below.
  if (g.WaitingForHuman) return;
  if (AnyCardMoving(g)) {
    // A computer seat's discards make two steps per frame.
    MoveDiscards(g, g.ActivePlayer);
    return;
  }
  if (g.DelayDone) g.DelayDone = false;
  if (g.ActivePlayer == 0) {
    OpenHumanTurn(g);
    return;
  }
  SeatDiscards(g, g.ActivePlayer);
  if (g.Players[g.ActivePlayer].DiscardTotal > 0) {
    StartDiscardMotion(g, g.ActivePlayer);
  } else {
    FinishExchangeTurn(g);
  }
}

void ArriveSelectDiscard(Game& g) {
  // The arrival cleared Moving on the first discard only; another one left moving would keep
  // StepRefillCards from drawing.
  StopDiscards(g);
  if (g.HumanActed) g.WaitingForHuman = false;
  TransferDiscards(g);
  g.GameState = kStateRefillCards;
}

void StepRefillCards(Game& g) {
  if (AnyCardMoving(g)) {
    // DeckPos was raised when the card set off: with DeckPos 40, Deck[39] is in flight.
    AdvanceCard(g, g.Deck[g.DeckPos - 1]);
    return;
  }
  const int e = FirstFreeEntry(g, g.ActivePlayer);
  DealToHandSlot(g, e, g.Deck[g.DeckPos], g.ActivePlayer);
  g.DeckPos = g.DeckPos + 1;
  g.CardsDealt = g.CardsDealt + 1;
}

void ArriveRefillCards(Game& g, Card& card) {
  const int seat = g.ActivePlayer;
  // The entry stays free during the flight, so the search finds the one the card was sent to.
  const int e = FirstFreeEntry(g, seat);
  PutCardInHandSlot(g, card, seat, e);
  if (g.Observer) g.Observer->CardDrawn(g, seat, card.CardIndex);
  ResetToHome(card);
  LayOutDeckPile(g);
  if (g.HandCountOf(seat) == g.HandSize) FinishExchangeTurn(g);
}

}  // namespace zandivar
