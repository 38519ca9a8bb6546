#pragma once

#include "state/card.h"
#include "state/card_moves.h"
#include "state/game.h"
#include "state/seat_order.h"

namespace zandivar {

// One step of the current state; called once per frame by UpdateFrame.
void StepGameState(Game& g);
// The card has arrived when within ArriveRangeX, ArriveRangeY of its target: Moving is
// cleared and the current state's arrival runs. Nothing when the card is not moving.
void OnCardArrived(Game& g, Card& card);
// One motion step of a moving card, then the arrival test.
void AdvanceCard(Game& g, Card& card);
// How AdvanceTrickCards recognises the winning card when it picks its probe.
enum class WinnerRule { ByPositionModulo4, ByPosition };
// One step for every moving trick card; the arrival test on the first card that
// is not the winning one.
void AdvanceTrickCards(Game& g, WinnerRule rule);
// Pause for ms milliseconds; the interrupted state returns when the pause ends.
void StartDelay(Game& g, int64_t ms);
// Takes a played or discarded card out of ActivePlayer's hand and rebuilds the
// seat's list of held cards.
void RemoveFromHand(Game& g, Card& card);
// A dealt or drawn card fills the seat's hand entry and joins its held cards.
void PutCardInHandSlot(Game& g, const Card& card, int seat, int entry);

// The human is due to act: input unlocked, nothing done yet, and the state
// waits for the human's move.
void OpenHumanTurn(Game& g);

// "PAUSED": ends the pause on the first tick strictly after start + length.
void StepPaused(Game& g);

}  // namespace zandivar
