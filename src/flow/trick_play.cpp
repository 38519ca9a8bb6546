/*
 * Runs the tricks of a deal as a cycle of states: a played card travels to the table, a full trick
 * gathers at the winning card, then goes to the winner's won pile, and normal play resumes. Each
 * Step function either advances cards under way or starts the next motion; the matching Arrive
 * function does the bookkeeping and sets what follows. They share the trick's arrays and counts,
 * the Gathered marks and ActivePlayer.
 */
#include "flow/trick_play.h"

#include "flow/card_motion.h"
#include "flow/deal_scoring.h"
#include "flow/game_states.h"
#include "flow/last_trick.h"
#include "opponents/seat_choices.h"
#include "state/flow_observer.h"
#include "state/game_state.h"
#include "state/rules.h"
#include "state/state_names.h"

namespace zandivar {

// TrickCards and TrickIds grow together here, so entry i of both stands for the same card.
void PutOnTable(Game& g, const Card& card) {
  Card& t = g.TrickCards[g.TrickCount];
  PlaceCardCopy(t, card, true);
  t.SlotIndex = card.SlotIndex;
  g.TableSlots[card.SlotIndex].Taken = true;
  g.TrickCount = g.TrickCount + 1;
  g.TrickIds[g.TrickIdCount] = card.CardIndex;
  g.TrickIdCount = g.TrickIdCount + 1;
}

void ResolveTrick(Game& g) {
  if (g.CardsInTrick < g.TrickSize) return;
  // The third card was played by ActivePlayer, the second by the seat after
  // it, the led card by the seat after that.
  g.WinningCardPos = WinningTrickPos(g);
  // Position 2, the last card, gives 0 seats on: ActivePlayer won. Position 0, the led card, gives
  // 2. ActivePlayer must still be the third player here, so it is overwritten afterwards.
  g.TrickWinner = SeatAfter(g, 2 - g.WinningCardPos);
  g.CardsInTrick = 0;
  g.ActivePlayer = g.TrickWinner;
  for (int i = 0; i < g.TrickCount; ++i) g.TrickCards[i].Gathered = true;
  g.GameState = kStateGathering;
  KeepLastTrick(g);
  if (g.Observer) g.Observer->TrickResolved(g);
}

// Gives 0 for a card the hand lacks as well as for its first entry, so the card must be there.
int FindCardInHand(const Game& g, int cardIndex, int seat) {
  const Hand& hand = g.HandOf(seat);
  for (int i = 0; i < g.HandSize; ++i)
    if (hand[i].CardIndex == cardIndex) return i;
  return 0;
}

void StopTrickMotion(Game& g) {
  for (int i = 0; i < g.TrickCount; ++i) g.TrickCards[i].Moving = false;
}

// The counts are references into the store, so raising them lengthens the winner's own lists. Must
// run before ClearTable, which drops the entries read here.
void MoveTrickToWonPile(Game& g) {
  WonPile& pile = g.WonPileOf(g.TrickWinner);
  int& count = g.WonCountOf(g.TrickWinner);
  IdList56& ids = g.WonIdsOf(g.TrickWinner);
  int& idCount = g.WonIdCountOf(g.TrickWinner);
  for (int i = 0; i < g.TrickCount; ++i) {
    const Card& t = g.TrickCards[i];
    if (!t.Gathered && i != g.TrickCount - 1) continue;
    PlaceCardCopy(pile[count], t, t.FaceUp);
    count = count + 1;
    ids[idCount] = g.TrickIds[i];
    idCount = idCount + 1;
  }
}

void ClearTable(Game& g) {
  for (TableSlot& s : g.TableSlots) s.Taken = false;
  int kept = 0;
  // Closes up in place: kept is never ahead of i, so no unread card is overwritten.
  for (int i = 0; i < g.TrickCount; ++i) {
    if (g.TrickCards[i].Gathered) continue;
    g.TrickCards[kept++] = g.TrickCards[i];
  }
  g.TrickCount = kept;
  g.TrickIdCount = kept;
  for (int i = 0; i < kept; ++i) g.TrickIds[i] = g.TrickCards[i].CardIndex;
}

void CheckDealEnd(Game& g) {
  // Hands of 13 make this 3 * 13 = 39 cards.
  if (g.CardsPlayed != 3 * g.HandSize) return;
  g.GameState = kStateEndOfMatch;
  RecordDealScores(g);
}

void StepNormalPlay(Game& g) {
  for (int i = 0; i <= 3; ++i) g.SeatBanners[i].Shown = false;  // play has begun
  if (AnyCardMoving(g)) {
    // An arriving card can complete the trick and change the state, which ends the loop.
    for (int i = 0; i < g.HandSize && g.GameState == kStateNormalPlay; ++i)
      AdvanceCard(g, g.HandHuman[i]);
  }
  if (g.GameState != kStateNormalPlay || g.WaitingForHuman) return;
  if (AnyCardMoving(g)) {
    AdvanceCard(g, g.HandOf(g.ActivePlayer)[g.OpponentPlayIndex]);
    return;
  }
  if (g.DelayDone) g.DelayDone = false;
  g.ActivePlayer = SeatBelow(g.ActivePlayer);
  if (g.ActivePlayer == 0) {
    // The human's legal card starts its motion where it is played (ApplyHumanMove).
    OpenHumanTurn(g);
    return;
  }
  const int c = SeatCard(g, g.ActivePlayer);
  // Stored because later frames advance the moving card by this index.
  g.OpponentPlayIndex = FindCardInHand(g, c, g.ActivePlayer);
  Card& card = g.HandOf(g.ActivePlayer)[g.OpponentPlayIndex];
  card.FaceUp = true;
  PlayToTable(g, card);
}

void ArriveNormalPlay(Game& g, Card& card) {
  g.CardsPlayed = g.CardsPlayed + 1;
  g.CardsInTrick = g.CardsInTrick + 1;
  PutOnTable(g, card);
  RemoveFromHand(g, card);
  card.InUse = false;
  // Told before ResolveTrick, while ActivePlayer is still the seat that played.
  if (g.Observer)
    g.Observer->CardPlayed(g, g.ActivePlayer, g.TrickCards[g.TrickCount - 1].CardIndex);
  ResolveTrick(g);
  if (g.HumanActed) g.WaitingForHuman = false;
  // A card that completed a trick has changed the state; the check then waits for
  // ArriveGettingCards.
  if (g.GameState == kStateNormalPlay) CheckDealEnd(g);
  if (!g.DelayDone) StartDelay(g, 1100);
  // An expert seat thinks while the card lies on show.
  ThinkAhead(g);
}

void StepGathering(Game& g) {
  if (AnyCardMoving(g)) {
    AdvanceTrickCards(g, WinnerRule::ByPositionModulo4);
    return;
  }
  const Card& winner = g.TrickCards[g.WinningCardPos];
  GatherTrick(g, winner.XPos, winner.YPos);
}

void ArriveGathering(Game& g) {
  StopTrickMotion(g);
  g.GameState = kStateGettingCards;
}

void StepGettingCards(Game& g) {
  if (AnyCardMoving(g)) {
    AdvanceTrickCards(g, WinnerRule::ByPosition);
    return;
  }
  switch (g.TrickWinner) {
    case 0:
      SendTrickToPile(g, g.WonPileX0, g.WonPileY0);
      break;
    case 1:
      SendTrickToPile(g, g.WonPileX1, g.WonPileY1 - 20);
      break;
    case 2:
      SendTrickToPile(g, g.WonPileX2, g.WonPileY2 - 20);
      break;
    default:
      break;
  }
}

void ArriveGettingCards(Game& g) {
  StopTrickMotion(g);
  MoveTrickToWonPile(g);
  ClearTable(g);
  // Set before the check, which may replace it with the end of the match.
  g.GameState = kStateNormalPlay;
  CheckDealEnd(g);
  // ResolveTrick made the winner ActivePlayer; the next step steps it down again.
  g.ActivePlayer = SeatAbove(g.ActivePlayer);
}

}  // namespace zandivar
