/*
 * Picks the human's hint with the same choosers the computer seats use, at seat 0's strength.
 * Expert strength goes through the searches, other strengths through the classic choosers. The
 * classic ones work on a gapless copy of the hand, so their positions are mapped back to HandHuman
 * entries.
 */
#include "opponents/hint_choice.h"

#include "opponents/card_play_choice.h"
#include "opponents/contract_choice.h"
#include "opponents/discard_choice.h"
#include "opponents/expert/expert_choices.h"

namespace zandivar {
namespace {

// The human's cards in hand order, as the choices see a seat's held cards, and
// the HandHuman entry of each.
struct HeldCards {
  Hand Cards{};
  int Entries[16] = {};
  int Count = 0;
};

// Closes the gaps left by unused entries: with only entries 0 and 2 in use, Count is 2 and Entries
// begins 0, 2.
HeldCards HumanCards(const Game& g) {
  HeldCards h;
  for (int i = 0; i < g.HandSize && i < static_cast<int>(g.HandHuman.size()); ++i) {
    const Card& c = g.HandHuman[static_cast<size_t>(i)];
    if (!c.InUse) continue;
    h.Cards[static_cast<size_t>(h.Count)].CardIndex = c.CardIndex;
    h.Entries[h.Count++] = i;
  }
  return h;
}

bool Expert(const Game& g) {
  return g.SeatStrengths[0] == SeatStrength::Expert;
}

}  // namespace

int HintCard(const Game& g) {
  const HeldCards h = HumanCards(g);
  if (h.Count == 0) return -1;
  if (Expert(g)) {
    // ExpertCard gives a CardIndex, not an entry, so it is looked up in the hand; without a match
    // the classic choice below decides.
    const int card = ExpertCard(g, 0);
    for (int i = 0; i < h.Count; ++i) {
      if (h.Cards[static_cast<size_t>(i)].CardIndex == card) return h.Entries[i];
    }
  }
  return h.Entries[BestCardPosition(EvaluateCards(g, h.Count, h.Cards), h.Count)];
}

std::vector<int> HintDiscards(const Game& g) {
  // These are hand entries already and need no mapping.
  if (Expert(g)) return ExpertDiscards(g, 0);
  const HeldCards h = HumanCards(g);
  int slots[15] = {};
  const int n = ChooseDiscardPositions(g, h.Count, h.Cards, slots);
  std::vector<int> picks;
  for (int k = 0; k < n; ++k) picks.push_back(h.Entries[slots[k]]);
  return picks;
}

int HintContract(const Game& g) {
  return Expert(g) ? ExpertTrumps(g, 0) : ContractFor(g, 0);
}

}  // namespace zandivar
