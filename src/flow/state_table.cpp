/*
 * Holds the game's state machine as one constant table, with a row for what each state does per
 * frame, what an arriving card triggers and which states may follow. Rows are found by the text of
 * GameState, and the functions in the waiting column only read the game and the clock.
 */
#include "flow/state_table.h"

#include "flow/contract_exchange.h"
#include "flow/deal_setup.h"
#include "flow/game_states.h"
#include "flow/hand_sorting.h"
#include "flow/trick_play.h"
#include "platform/platform.h"
#include "state/state_names.h"

namespace zandivar {
namespace {

// Arrival routines that need not know which card arrived.
template <void (*Arrive)(Game&)>
void IgnoringCard(Game& g, Card&) {
  // Arrive is a template argument, so each use yields a plain function whose address fits the
  // row's two-parameter pointer.
  Arrive(g);
}

bool Always(const Game&) {
  return true;
}

// The human's turn: the step waits for the human's move.
bool HumanToAct(const Game& g) {
  return g.WaitingForHuman;
}

// A timed pause waits for its last millisecond to pass.
bool DelayRunning(const Game& g) {
  // With a start of 1000 and a length of 500 this still holds at 1500 and ends at 1501.
  return g.Sys->GetTickCount() <= g.DelayStart + g.DelayLength;
}

// A new switch of state in a step or arrival routine needs its target in that row's list, which
// has room for three. Shorter lists are filled up with null, and the closing true on two rows sets
// Resumes.
const StateRow kRows[] = {
    {kStateDummyInitialDelay,
     StepDummyInitialDelay,
     nullptr,
     nullptr,
     {kStateBriscolaCard, kStateDealingTalon}},
    {kStatePaused, StepPaused, nullptr, DelayRunning, {}, true},
    {kStateBriscolaCard,
     StepBriscolaCard,
     IgnoringCard<ArriveBriscolaCard>,
     nullptr,
     {kStateBriscolaCardUnder}},
    {kStateBriscolaCardUnder,
     StepBriscolaCardUnder,
     IgnoringCard<ArriveBriscolaCardUnder>,
     nullptr,
     {kStateDealingTalon}},
    {kStateDealingTalon, StepDealingTalon, ArriveDealingTalon, nullptr, {kStateDealingCards}},
    {kStateDealingCards,
     StepDealingCards,
     ArriveDealingCards,
     nullptr,
     {kStateDealingTalon, kStateAnnounceContract, kStateSelectDiscard}},
    {kStateAnnounceContract, StepAnnounceContract, nullptr, HumanToAct, {kStateSelectDiscard}},
    {kStateSelectDiscard,
     StepSelectDiscard,
     IgnoringCard<ArriveSelectDiscard>,
     HumanToAct,
     {kStateRefillCards, kStateNormalPlay}},
    {kStateRefillCards,
     StepRefillCards,
     ArriveRefillCards,
     nullptr,
     {kStateSelectDiscard, kStateNormalPlay}},
    {kStateNormalPlay, StepNormalPlay, ArriveNormalPlay, HumanToAct, {kStateGathering}},
    {kStateGathering, StepGathering, IgnoringCard<ArriveGathering>, nullptr, {kStateGettingCards}},
    {kStateGettingCards,
     StepGettingCards,
     IgnoringCard<ArriveGettingCards>,
     nullptr,
     {kStateNormalPlay, kStateEndOfMatch}},
    {kStateGatherHand, StepGatherHand, IgnoringCard<ArriveGatherHand>, nullptr, {kStateSpreadHand}},
    {kStateSpreadHand, StepSpreadHand, IgnoringCard<ArriveSpreadHand>, nullptr, {}, true},
    // The score page waits for the human's click (UpdateFrame).
    {kStateEndOfMatch, nullptr, nullptr, Always, {kStateDummyInitialDelay}},
};

}  // namespace

// Compares the text, not the pointers, and skips the null padding, which must not be compared as a
// string. A row that resumes has an empty list here and gets false for every state, so callers
// have to look at Resumes as well.
bool StateRow::MayGoTo(std::string_view state) const {
  for (const char* next : Next)
    if (next && state == next) return true;
  return false;
}

std::span<const StateRow> StateTable() {
  return kRows;
}

// The pointer leads into the static table, so it stays valid for the whole run; an unknown text
// gives null, which callers must test before use.
const StateRow* FindState(std::string_view state) {
  for (const StateRow& row : kRows)
    if (state == row.Name) return &row;
  return nullptr;
}

}  // namespace zandivar
