/*
 * Picks the cards a seat exchanges. KeepValues rates each card by walking its suit from the ace
 * down, and ChooseDiscardPositions then takes one card at a time by that rating until the draw
 * limit is reached or no card qualifies. ChooseDiscards stores the result in the seat's record,
 * first as hand positions, then as card ids.
 */
#include "opponents/discard_choice.h"

#include <algorithm>

#include "opponents/card_knowledge.h"
#include "state/rules.h"

namespace zandivar {

int FindCard(const Game& g, int strength, int suit, int count, const Hand& hand) {
  for (int i = 0; i < count; ++i) {
    const int c = hand[i].CardIndex;
    if (CardStrength(g, c) == strength && g.CardSuit[c] == suit) return i;
  }
  return -1;
}

std::array<float, 16> KeepValues(const Game& g, int count, const Hand& hand) {
  std::array<float, 16> keep{};
  for (int s = 0; s < 4; ++s) {
    // A trump starts far higher but still sinks with each gap: nine higher trumps missing leave
    // 50000 * 0.4^9, about 13.1, which is under the threshold of 15.
    float v = (s == g.TrumpSuit) ? 50000.0f : 100.0f;
    for (int r = 12; r >= 0; --r) {
      const int k = FindCard(g, r, s, count, hand);
      if (k >= 0) {
        keep[k] = v;
        v = v * 0.8f;
      } else {
        v = v * 0.4f;
      }
    }
  }
  return keep;
}

int MaxDiscards(const Game& g) {
  return std::clamp(52 - g.DeckPos, 0, 13);
}

int ChooseDiscardPositions(const Game& g, int count, const Hand& hand, int (&slots)[15]) {
  const std::array<float, 16> keep = KeepValues(g, count, hand);
  // Outside nullo, 15 keeps a lone plain queen (100 * 0.4 * 0.4 = 16) and sheds a lone jack (6.4);
  // 2 keeps that jack too.
  const float threshold = (g.TrumpSuit == kNoTrumps) ? 2.0f : 15.0f;
  const int maxDiscards = MaxDiscards(g);
  std::array<bool, 16> chosen{};
  int total = 0;

  while (total < maxDiscards) {
    int pick = -1;
    if (g.Contract >= kContractNullo) {
      // Nullo: shed the strongest card above 1.8; on equal values the later one.
      float best = -100.0f;
      for (int k = 0; k < count; ++k) {
        if (!chosen[k] && keep[k] > 1.8f && keep[k] >= best) {
          pick = k;
          best = keep[k];
        }
      }
    } else {
      // Shed the weakest card under the threshold; on equal values the later one.
      float best = 99999.0f;
      for (int k = 0; k < count; ++k) {
        if (!chosen[k] && keep[k] < threshold && keep[k] <= best) {
          pick = k;
          best = keep[k];
        }
      }
    }
    if (pick < 0) break;
    chosen[pick] = true;
    slots[total] = pick;
    total = total + 1;
  }
  return total;
}

void ChooseDiscards(Game& g, int seat) {
  const int count = g.HandCountOf(seat);
  const Hand hand = HeldHand(g, seat);

  PlayerRecord& player = g.Players[seat];
  player.DiscardTotal = ChooseDiscardPositions(g, count, hand, player.DiscardSlots);

  // The positions were chosen on HeldHand's result, so HandOf must list the cards in the same
  // order for the ids to match.
  const Hand& cards = g.HandOf(seat);
  for (int i = 0; i < player.DiscardTotal; ++i) {
    player.DiscardIds[i] = cards[player.DiscardSlots[i]].CardIndex;
  }
  for (int i = 0; i < player.DiscardTotal; ++i) player.OwnDiscards[i] = player.DiscardIds[i];
  player.OwnDiscardCount = player.DiscardTotal;
}

}  // namespace zandivar
