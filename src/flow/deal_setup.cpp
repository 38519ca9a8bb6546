/*
 * Prepares a deal and runs the dealing states. SetUpDealWith resets the deal's records, fills Deck
 * and leaves the game in the initial delay; after that each frame's Step function either advances
 * the flying card or launches the next one, and the matching Arrive function copies the landed
 * card and picks the next state. DeckPos is the next card to leave the deck and is raised at
 * launch, before the card lands. Once 39 cards are in the hands, the talon is copied back into
 * Deck for the exchange, and the kind of deal decides whether a contract still has to be named.
 */
#include "flow/deal_setup.h"

#include <utility>

#include "flow/card_motion.h"
#include "flow/game_states.h"
#include "opponents/seat_choices.h"
#include "platform/platform.h"
#include "platform/rounding.h"
#include "platform/translation.h"
#include "state/card_tables.h"
#include "state/flow_observer.h"
#include "state/game_state.h"
#include "state/rules.h"
#include "state/state_names.h"

namespace zandivar {
namespace {

// The set-up of SetUpDeal; with a deck given it is dealt instead of a shuffle.
void SetUpDealWith(Game& g, const std::array<int, 52>* deck) {
  g.DiscardConfirmed = false;
  g.TalonInDeck = false;
  g.DiscardCount = 0;
  g.TalonCount = 0;
  g.TrickSize = 3;

  if (g.MatchOver) {
    g.MatchOver = false;
    g.ScoreRows = 0;
    g.DealsPlayed = 0;
    g.TotalScore0 = g.TotalScore1 = g.TotalScore2 = 0;
    PickOpponentNames(g);
    for (int seat = 0; seat <= 2; ++seat)
      for (int k = 0; k <= 5; ++k) g.Players[seat].ContractUsed[k] = false;
    g.DealNumber = 1;
  } else {
    g.DealNumber = g.DealNumber + 1;
  }

  for (int k = 0; k <= 5; ++k) {
    g.MenuButtons[k].Width = 270;
    g.MenuButtons[k].Height = 60;
  }
  for (int seat = 0; seat <= 3; ++seat) {
    PlayerRecord& p = g.Players[seat];
    for (bool& held : p.SuitHeld) held = true;
    p.ExchangeDone = false;
    p.OwnDiscardCount = 0;
  }
  ResetDealCounters(g);

  g.CardsInTrick = 0;
  g.CardsToSeat = 0;
  SetTableSlots(g);
  g.CardsPlayed = 0;
  g.WaitingForHuman = false;
  g.HumanActed = false;
  g.TrickCount = 0;
  g.LastTrickCount = 0;
  g.WonCount0 = g.WonCount1 = g.WonCount2 = g.WonCount3 = 0;

  for (int seat = 0; seat <= 3; ++seat)
    for (int i = 0; i <= 50; ++i) g.WonPileOf(seat)[i].InUse = false;
  for (int i = 0; i <= 51; ++i) {
    g.Deck[i].Width = g.CardWidth;
    g.Deck[i].Height = g.CardHeight;
    g.Deck[i].InUse = false;
  }

  auto place = [](Card& c, int x, int y) {
    c.InUse = false;
    c.HomeX = x;
    c.XPos = static_cast<float>(x);
    c.HomeY = y;
    c.YPos = static_cast<float>(y);
    c.CardIndex = 1;  // placeholder until a card arrives
  };
  for (int i = 0; i < g.HandSize; ++i) {
    Card& human = g.HandHuman[i];
    place(human, i * g.HandStep0 + g.HandX0, g.HandY0);
    human.Width = g.CardWidth;
    human.Height = g.CardHeight;
    place(g.HandTwo[i], i * g.HandStep2 + g.HandX2, g.HandY2);
    g.HandTwo[i].FaceUp = false;
    place(g.HandOne[i], i * g.HandStep1 + g.HandX1, g.HandY1);
    g.HandOne[i].FaceUp = false;
  }
  for (int i = 0; i <= 19; ++i) {
    place(g.DiscardPile[i], g.DiscardBaseX - 15, g.HumanHandY - 10);
    g.DiscardPile[i].FaceUp = false;
    place(g.Talon[i], g.TableMarginX, g.TableMarginY + 235);
    g.Talon[i].FaceUp = false;
  }
  for (int i = 0; i <= 20; ++i) {
    g.TrickCards[i].InUse = false;
    g.TrickCards[i].FaceUp = true;
  }

  for (int s = 0; s <= 3; ++s) g.SeatBanners[s].Shown = false;
  g.SeatBanners[0].XPos = 325;
  g.SeatBanners[0].YPos = static_cast<float>(g.HumanHandY - 80);
  g.SeatBanners[1].XPos = 520;
  g.SeatBanners[1].YPos = 160;
  g.SeatBanners[2].XPos = static_cast<float>(g.HandTwo[0].HomeX);
  g.SeatBanners[2].YPos = 160;

  if (deck) {
    for (int i = 0; i <= 51; ++i) g.Deck[i].CardIndex = g.DrawnCards[i] = (*deck)[i];
    // The same end mark that Shuffle leaves behind the 52 drawn cards.
    g.DrawnCards[52] = -1;
  } else {
    Shuffle(g);
  }
  g.DeckPos = 0;
  g.FirstPlayer = ChooseFirstPlayer(g);
  // BuildDealOrder starts from ActivePlayer, so this has to be set before the call.
  g.ActivePlayer = g.FirstPlayer;
  g.DealTurn = 0;
  BuildDealOrder(g);
  g.GameState = kStateDummyInitialDelay;

  // The deck lies in front of the dealer.
  g.DeckX = g.DeckXChoices[SeatAfter(g, 1)];
  g.DeckY = g.DeckYChoices[SeatAfter(g, 1)];
  for (int i = 0; i < g.HandSize; ++i) {
    g.Deck[i].InUse = true;
    g.Deck[i].FaceUp = false;
  }
  LayOutDeckPile(g);
  g.Sys->PlaySound(g.SndShuffle, false);
  g.CardsDealt = 0;
  g.HumanInputLocked = false;
  if (g.Observer) g.Observer->DealStarted(g);
}

}  // namespace

void SetUpDeal(Game& g) {
  SetUpDealWith(g, nullptr);
}

void SetUpDealFromDeck(Game& g, const std::array<int, 52>& deck) {
  SetUpDealWith(g, &deck);
}

// The first n entries of DrawnCards are the cards already placed. A number found among them is
// thrown away and drawn again, so no card appears twice; the last places therefore need the most
// draws.
void Shuffle(Game& g) {
  for (int i = 0; i <= 52; ++i) g.DrawnCards[i] = -1;
  int n = 0;
  while (n < g.DeckCards) {
    const int x = RandomWhole(g, 52);
    bool drawn = false;
    for (int k = 0; k < n; ++k) {
      if (g.DrawnCards[k] == x) {
        drawn = true;
        break;
      }
    }
    if (drawn) continue;
    g.Deck[n].CardIndex = x;
    g.DrawnCards[n] = x;
    ++n;
  }
  for (int i = 0; i <= g.DeckLastIndex; ++i) {
    if (g.DrawnCards[i] == -1) g.Sys->MessageBox(Tr("Error in Shuffle"), "Zandivar");
  }
}

// ActivePlayer 1 gives the list 1, 2, 0. StepDealingCards reads it at positions 0, 2, 1, so the
// cards go to seats 1, 0, 2.
void BuildDealOrder(Game& g) {
  int k = 0;
  for (int s = g.ActivePlayer; s <= 2; ++s) g.DealOrder[k++] = s;
  for (int s = 0; s < g.ActivePlayer; ++s) g.DealOrder[k++] = s;
}

// The card at DeckPos lies at the pile's own place and each deeper one is shifted by a further
// DeckStepX: with DeckPos 10, Deck[12] is shifted by 2 * DeckStepX.
void LayOutDeckPile(Game& g) {
  const int p = g.DeckPos;
  const int top = p <= g.DeckCardsLess7 - 1 ? p + 7 : g.DeckCardsLess2 + 1;
  for (int i = top; i >= p; --i) {
    if (i == 51 && KindOfDeal(g.DealNumber) == DealKind::TurnedTrumps)
      continue;  // the turned trump lies apart
    Card& c = g.Deck[i];
    // After MoveTalonToDeck these records carry the talon's positions and must keep them, so only
    // InUse is set.
    if (!g.TalonInDeck) {
      c.XPos = static_cast<float>(g.DeckX + g.DeckOffsetX - (i - p) * g.DeckStepX);
      c.YPos = static_cast<float>(g.DeckY);
      c.HomeX = RoundHalfEven(c.XPos);
      c.HomeY = RoundHalfEven(c.YPos);
      c.FaceUp = false;
    }
    c.InUse = true;
  }
}

// Lets the exchange draw through Deck and DeckPos just as the dealing did. The overwritten Deck
// entries have been dealt by then, and their cards live on as copies in the hands or the talon.
void MoveTalonToDeck(Game& g) {
  for (int i = 0; i <= 13; ++i) {
    g.Deck[39 + i] = g.Talon[i];
    g.Talon[i].InUse = false;
  }
  g.DeckPos = 39;
  g.TalonCount = 0;
}

void CutCardToBottom(Game& g) {
  // Read before the swap, while Deck[DeckPos] is still the turned card.
  g.TrumpSuit = g.CardSuit[g.Deck[g.DeckPos].CardIndex];
  g.Contract = g.TrumpSuit;
  // Whole records change places, positions included, so the turned card stays where it lies on the
  // table; LayOutDeckPile then puts the new top card on the pile.
  std::swap(g.Deck[51], g.Deck[g.DeckPos]);
  g.Deck[g.DeckPos].FaceUp = false;
  LayOutDeckPile(g);
  if (g.Observer) g.Observer->TrumpTurned(g, g.Deck[51].CardIndex);
}

void ReceiveDealtCard(Game& g, const Card& card) {
  // DealTarget was saved at launch; DealTurn has already moved on to the next seat when the card
  // lands.
  const int seat = g.DealOrder[g.DealTarget];
  PutCardInHandSlot(g, card, seat, g.HandCountOf(seat));
}

void PlaceInTalon(Game& g, const Card& card) {
  // TalonCount is still the index of the free place here; ArriveDealingTalon raises it afterwards.
  PlaceCardCopy(g.Talon[g.TalonCount], card, false);
}

// For a deck card that has landed and been copied: its own record goes out of use, or the card
// would exist twice.
void ResetToHome(Card& card) {
  card.InUse = false;
  card.XPos = static_cast<float>(card.HomeX);
  card.YPos = static_cast<float>(card.HomeY);
}

// Takes two calls: the first clears DelayDone left by an earlier pause, the second chooses the
// next state and starts the pause that leads to it.
void StepDummyInitialDelay(Game& g) {
  if (!g.StepPhase) {
    if (g.DelayDone) g.DelayDone = false;
    g.StepPhase = true;
    return;
  }
  const bool turnsTrump = KindOfDeal(g.DealNumber) == DealKind::TurnedTrumps;
  g.GameState = turnsTrump ? kStateBriscolaCard : kStateDealingTalon;
  if (!g.DelayDone) StartDelay(g, g.DealStartDelay);
  g.StepPhase = false;
}

void StepBriscolaCard(Game& g) {
  if (AnyCardMoving(g)) {
    AdvanceCard(g, g.Deck[g.DeckPos]);
    return;
  }
  if (g.DelayDone) g.DelayDone = false;
  TurnUpTrump(g, g.Deck[g.DeckPos]);
}

void ArriveBriscolaCard(Game& g) {
  g.GameState = kStateBriscolaCardUnder;
  // Belongs with the change of state: the state just left moves Deck[DeckPos], the new one
  // Deck[51].
  CutCardToBottom(g);
}

void StepBriscolaCardUnder(Game& g) {
  if (AnyCardMoving(g)) {
    AdvanceCard(g, g.Deck[51]);
    return;
  }
  if (g.DelayDone) g.DelayDone = false;
  TuckTrumpUnder(g, g.Deck[51]);
}

void ArriveBriscolaCardUnder(Game& g) {
  g.GameState = kStateDealingTalon;
  g.Deck[g.DeckPos].InUse = true;
  // The pause returns to the talon state set above, so the first talon card leaves 1400 ms later.
  if (!g.DelayDone) StartDelay(g, 1400);
}

void StepDealingTalon(Game& g) {
  if (AnyCardMoving(g)) {
    AdvanceCard(g, g.Deck[g.DeckPos - 1]);
    return;
  }
  DealToTalon(g, g.Deck[g.DeckPos]);
  g.DeckPos = g.DeckPos + 1;
}

// One talon card comes before each round of three hand cards, so from DeckPos 0 the talon gets
// Deck[0], Deck[4], Deck[8] and so on up to Deck[48].
void ArriveDealingTalon(Game& g, Card& card) {
  PlaceInTalon(g, card);
  ResetToHome(card);
  LayOutDeckPile(g);
  g.TalonCount = g.TalonCount + 1;
  g.GameState = kStateDealingCards;
}

void StepDealingCards(Game& g) {
  g.SeatBanners[g.ActivePlayer].Shown = false;
  if (AnyCardMoving(g)) {
    AdvanceCard(g, g.Deck[g.DeckPos - 1]);
    return;
  }
  g.DealTarget = g.DealTurn;
  DealToSeat(g, g.Deck[g.DeckPos], g.DealOrder[g.DealTurn]);
  g.DeckPos = g.DeckPos + 1;
  g.CardsToSeat = g.CardsToSeat + 1;
  g.CardsDealt = g.CardsDealt + 1;
  if (g.CardsDealt == 39) ThinkAheadOfDealEnd(g);  // an expert dealer thinks as it flies
  if (g.CardsToSeat == 1) {
    g.CardsToSeat = 0;
    // Runs 0, 2, 1 and back to 0, which serves the seats in descending order.
    g.DealTurn = g.DealTurn == 0 ? 2 : g.DealTurn - 1;
  }
}

void ArriveDealingCards(Game& g, Card& card) {
  ReceiveDealtCard(g, card);
  ResetToHome(card);
  // A round of three is complete. After the last round the state set here is replaced below.
  if (g.CardsDealt % 3 == 0) {
    g.ActivePlayer = SeatAbove(g.ActivePlayer);
    g.GameState = kStateDealingTalon;
  }
  // All 52 cards are out, 13 in the talon and 39 in the hands. The last one is Deck[51], so in a
  // turned-trump deal the dealer receives the turned card itself.
  if (g.CardsDealt == 39) {
    g.TalonInDeck = true;
    // Overwrites Deck[51], the very record that card refers to, so the copy into the hand above
    // must come first.
    MoveTalonToDeck(g);
    bool fixedByRule = true;
    switch (KindOfDeal(g.DealNumber)) {
      case DealKind::TurnedTrumps:
        g.GameState = kStateSelectDiscard;  // trumps are the turned card's suit
        break;
      case DealKind::NamedTrumps:
        g.GameState = kStateAnnounceContract;
        // StepAnnounceContract begins by stepping one seat down; this step up makes it land on the
        // dealer.
        g.ActivePlayer = SeatAbove(g.ActivePlayer);
        fixedByRule = false;
        break;
      case DealKind::NoTrumps:
        g.TrumpSuit = kNoTrumps;
        g.Contract = kNoTrumps;
        g.GameState = kStateSelectDiscard;
        break;
      case DealKind::Nullo:
        g.TrumpSuit = kNoTrumps;
        g.Contract = kContractNullo;
        g.GameState = kStateSelectDiscard;
        break;
    }
    g.CardsToSeat = 0;
    // With -1 in place of a seat number, as no seat named this contract.
    if (fixedByRule && g.Observer) g.Observer->ContractFixed(g, -1);
  }
  LayOutDeckPile(g);
}

}  // namespace zandivar
