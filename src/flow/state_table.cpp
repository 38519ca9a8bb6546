/*
 * Holds the table that ties each state's text to its step routine, its arrival routine and the
 * states that may follow. Dispatch and transition checks both read it, so a new state or a new
 * switch between states has to be entered here. Lookup compares text, and a text without a row
 * yields null, which the dispatchers take as nothing to do.
 */
#include "flow/state_table.h"

#include "flow/contract_exchange.h"
#include "flow/deal_setup.h"
#include "flow/game_states.h"
#include "flow/hand_sorting.h"
#include "flow/trick_play.h"
#include "state/state_names.h"

namespace zandivar {
namespace {

// Arrival routines that need not know which card arrived.
template <void (*Arrive)(Game&)>
void IgnoringCard(Game& g, Card&) {
  // The routine is a template argument, so each use becomes a plain function that fits the Arrive
  // pointer and drops the card.
  Arrive(g);
}

// Unlisted followers are filled with null: dealing cards uses all three places, normal play one.
// The two rows with an empty list and true go back to a state saved in Game, which cannot be
// listed in advance.
const StateRow kRows[] = {
    {kStateDummyInitialDelay,
     StepDummyInitialDelay,
     nullptr,
     {kStateBriscolaCard, kStateDealingTalon}},
    {kStatePaused, StepPaused, nullptr, {}, true},
    {kStateBriscolaCard,
     StepBriscolaCard,
     IgnoringCard<ArriveBriscolaCard>,
     {kStateBriscolaCardUnder}},
    {kStateBriscolaCardUnder,
     StepBriscolaCardUnder,
     IgnoringCard<ArriveBriscolaCardUnder>,
     {kStateDealingTalon}},
    {kStateDealingTalon, StepDealingTalon, ArriveDealingTalon, {kStateDealingCards}},
    {kStateDealingCards,
     StepDealingCards,
     ArriveDealingCards,
     {kStateDealingTalon, kStateAnnounceContract, kStateSelectDiscard}},
    {kStateAnnounceContract, StepAnnounceContract, nullptr, {kStateSelectDiscard}},
    {kStateSelectDiscard,
     StepSelectDiscard,
     IgnoringCard<ArriveSelectDiscard>,
     {kStateRefillCards, kStateNormalPlay}},
    {kStateRefillCards,
     StepRefillCards,
     ArriveRefillCards,
     {kStateSelectDiscard, kStateNormalPlay}},
    {kStateNormalPlay, StepNormalPlay, ArriveNormalPlay, {kStateGathering}},
    {kStateGathering, StepGathering, IgnoringCard<ArriveGathering>, {kStateGettingCards}},
    {kStateGettingCards,
     StepGettingCards,
     IgnoringCard<ArriveGettingCards>,
     {kStateNormalPlay, kStateEndOfMatch}},
    {kStateGatherHand, StepGatherHand, IgnoringCard<ArriveGatherHand>, {kStateSpreadHand}},
    {kStateSpreadHand, StepSpreadHand, IgnoringCard<ArriveSpreadHand>, {}, true},
    // The score page waits for the human's click (UpdateFrame).
    {kStateEndOfMatch, nullptr, nullptr, {kStateDummyInitialDelay}},
};

}  // namespace

bool StateRow::MayGoTo(std::string_view state) const {
  // Resumes is not consulted, so the paused row answers false for every state; a caller has to
  // look at that flag itself.
  for (const char* next : Next)
    if (next && state == next) return true;
  return false;
}

std::span<const StateRow> StateTable() {
  // The span refers to the static table, so it stays valid while the program runs.
  return kRows;
}

const StateRow* FindState(std::string_view state) {
  // The text is compared, not the pointer, so an equal string from elsewhere finds its row too.
  for (const StateRow& row : kRows)
    if (state == row.Name) return &row;
  return nullptr;
}

}  // namespace zandivar
