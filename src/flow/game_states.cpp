/*
 * Drives the game as a state machine over a table whose rows give a state's step and arrival
 * functions. StepGameState runs the step; moving cards report through OnCardArrived, which runs
 * the arrival. StartDelay puts the paused state in between and StepPaused restores the saved one,
 * with DelayDone telling it that the pause is over.
 */
#include "flow/game_states.h"

#include <cmath>

#include "flow/state_table.h"
#include "platform/platform.h"
#include "state/card_moves.h"
#include "state/state_names.h"

namespace zandivar {

void StepGameState(Game& g) {
  // Dispatch on the state as it was when the step began; a change made by one
  // state's step is acted on in the next frame.
  const StateRow* row = FindState(g.GameState);
  if (row && row->Step) row->Step(g);
}

void OnCardArrived(Game& g, Card& card) {
  if (!card.Moving) return;
  if (!(std::fabs(card.XPos - card.TargetX) <= static_cast<float>(g.ArriveRangeX) &&
        std::fabs(card.YPos - card.TargetY) <= static_cast<float>(g.ArriveRangeY)))
    return;
  // Cleared before the handler runs, so the handler finds this card at rest.
  card.Moving = false;
  const StateRow* row = FindState(g.GameState);
  if (row && row->Arrive) row->Arrive(g, card);
}

void AdvanceCard(Game& g, Card& card) {
  if (!card.Moving) return;
  StepCard(card);
  OnCardArrived(g, card);
}

void AdvanceTrickCards(Game& g, WinnerRule rule) {
  for (int i = 0; i < g.TrickCount; ++i) {
    Card& c = g.TrickCards[i];
    if (c.Moving) StepCard(c);
  }
  // The winning card stays put while the others gather, so its arrival would never be noticed.
  // With WinningCardPos 0 the probe is card 1.
  auto isWinner = [&](int i) {
    return rule == WinnerRule::ByPositionModulo4 ? i % 4 == g.WinningCardPos % 4
                                                 : i == g.WinningCardPos;
  };
  int probe = 0;
  for (int i = 0; i < g.TrickCount; ++i) {
    if (!isWinner(i)) {
      probe = i;
      break;
    }
  }
  // All trick cards move with the same number of steps: the probe stands for all.
  if (g.TrickCards[probe].Moving) OnCardArrived(g, g.TrickCards[probe]);
}

// Callers set the state that should follow before calling. It must not be called during a pause,
// or the paused state would be saved as its own successor.
void StartDelay(Game& g, int64_t ms) {
  g.StateBeforeDelay = g.GameState;
  g.GameState = kStatePaused;
  g.DelayStart = g.Sys->GetTickCount();
  g.DelayLength = ms;
}

void OpenHumanTurn(Game& g) {
  g.HumanInputLocked = false;
  g.HumanActed = false;
  g.WaitingForHuman = true;
}

void StepPaused(Game& g) {
  if (g.Sys->GetTickCount() > g.DelayStart + g.DelayLength) {
    g.GameState = g.StateBeforeDelay;
    g.DelayDone = true;
  }
}

// entry and count may differ: after discards, entry 3 can be refilled while the card's number goes
// to the end of the list.
void PutCardInHandSlot(Game& g, const Card& card, int seat, int entry) {
  PlaceCardCopy(g.HandOf(seat)[entry], card, seat == 0);
  int& count = g.HandCountOf(seat);
  g.DealtIdsOf(seat)[count] = card.CardIndex;
  count = count + 1;
}

void RemoveFromHand(Game& g, Card& card) {
  card.InUse = false;
  card.XPos = static_cast<float>(card.HomeX);
  card.YPos = static_cast<float>(card.HomeY);
  const int seat = g.ActivePlayer;
  Hand& hand = g.HandOf(seat);
  IdList16& ids = g.DealtIdsOf(seat);
  int& count = g.HandCountOf(seat);
  // Recounted from the entries still in use, so the list has no gaps even where the hand does.
  count = 0;
  for (int i = 0; i < g.HandSize; ++i) {
    if (hand[i].InUse) ids[count++] = hand[i].CardIndex;
  }
}

}  // namespace zandivar
