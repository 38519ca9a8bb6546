#include "opponents/contract_choice.h"

#include "opponents/card_knowledge.h"
#include "state/rules.h"

namespace zandivar {

bool HoldsCard(const Game& g, int strength, int suit, int count, const Hand& hand) {
  for (int i = 0; i < count; ++i) {
    const int c = hand[i].CardIndex;
    if (CardStrength(g, c) == strength && g.CardSuit[c] == suit) return true;
  }
  return false;
}

std::array<float, 6> ContractValuations(const Game& g, int count, const Hand& hand) {
  std::array<float, 6> valuation{};
  for (int t = 0; t < 4; ++t) {
    std::array<float, 4> suitTotal{};
    for (int s = 0; s < 4; ++s) {
      suitTotal[s] = 0.0f;
      float v = 100.0f;
      // Walks down from the ace. Ace and queen without the king give 100 + 75 = 175 in trumps, but
      // 100 + 19.8 = 119.8 in a side suit (100 * 0.6 * 0.33).
      for (int r = 12; r >= 0; --r) {
        if (HoldsCard(g, r, s, count, hand)) {
          suitTotal[s] = suitTotal[s] + v;
          // In the trump suit every card held keeps the full weight.
          if (s != t) v = v * 0.6f;
        } else {
          v = v * (s == t ? 0.75f : 0.33f);
        }
      }
    }
    // Summed in this order, so equal hands tie exactly.
    valuation[t] = suitTotal[1] + suitTotal[0] + suitTotal[2] + suitTotal[3];
  }
  return valuation;
}

int ContractFor(const Game& g, int seat) {
  const int count = g.HandCountOf(seat);
  const Hand hand = HeldHand(g, seat);
  const std::array<float, 6> valuation = ContractValuations(g, count, hand);
  const PlayerRecord& player = g.Players[seat];

  auto pick = [&](bool honourFlags) {
    float best = -100.0f;
    int chosen = -1;
    for (int j = 0; j <= kNoTrumps; ++j) {  // the four suits and no trumps
      if (valuation[j] > best && !(honourFlags && player.ContractUsed[j])) {
        best = valuation[j];
        chosen = j;
      }
    }
    return chosen;
  };
  const int chosen = pick(true);
  // Every contract already used: name the best one anyway.
  return chosen >= 0 ? chosen : pick(false);
}

int ChooseContract(Game& g, int seat) {
  const int chosen = ContractFor(g, seat);
  g.Contract = chosen;
  g.TrumpSuit = chosen;
  return g.Contract;
}

}  // namespace zandivar
