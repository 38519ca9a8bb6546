#include "opponents/card_play_choice.h"

#include <cstdlib>

#include "opponents/card_knowledge.h"
#include "state/rules.h"

namespace zandivar {

std::array<CardEval, 16> EvaluateCards(const Game& g, int count, const Hand& hand) {
  std::array<CardEval, 16> eval{};
  const int tricks = g.TrickCount;

  for (int i = 0; i < count; ++i) {
    const Card& x = hand[i];
    CardEval& e = eval[i];
    const int strength = CardStrength(g, x.CardIndex);
    const int above = CountSeenAbove(g, x, count, hand);
    const int below = CountSeenBelow(g, x, count, hand);
    // Every stronger card of the suit is in this hand or already gone.
    const bool master = 12 - strength - above == 0;
    // The whole parts are added as integers, the tenth in double, then stored as Single.
    e.Base = static_cast<float>((above + below) / 10.0 + (std::abs(above - below) + strength));
    e.WinsTrick = BeatsTrick(g, x);
    e.TrumpWeight = IsTrump(g, x);
    e.WinsLead = BeatsLead(g, x);
    const float trumpWeight = static_cast<float>(e.TrumpWeight);

    if (g.Contract < kContractNullo) {
      if (tricks == 0) {
        e.Score = -e.Base - 8.0f * trumpWeight;
        if (IsSafeLead(g, count, hand, g.CardSuit[x.CardIndex]) && master) {
          e.Score = e.Base + 8.0f * trumpWeight;
        }
      } else {
        e.Score = -e.Base - 10.0f * trumpWeight;
        if (e.WinsLead) {
          if (tricks == 1 && master) e.Score = e.Score + 2.0f * e.Base;
          e.Score = e.Score + 100.0f;
        }
        if (e.WinsTrick) e.Score = e.Score + 100.0f;
      }
    } else {
      // Nullo: avoid taking tricks.
      if (tricks == 0) {
        e.Score = -e.Base;
      } else if (tricks == 1) {
        e.Score = e.WinsTrick ? -e.Base - 1000.0f : e.Base;
      } else if (tricks == 2) {
        e.Score = e.WinsTrick ? e.Base - 1000.0f : e.Base;
      }
    }
  }

  // The duty to follow suit pushes every other card far down.
  if (tricks >= 1) {
    const int ledSuit = g.CardSuit[g.TrickCards[0].CardIndex];
    if (HoldsSuit(g, count, hand, ledSuit)) {
      for (int i = 0; i < count; ++i) {
        if (g.CardSuit[hand[i].CardIndex] != ledSuit) eval[i].Score = -8000.0f;
      }
    }
  }
  return eval;
}

int BestCardPosition(const std::array<CardEval, 16>& eval, int count) {
  float best = -10000.0f;
  for (int i = 0; i < count; ++i) {
    if (eval[i].Score > best) best = eval[i].Score;
  }
  // The first of equal best scores (every score lies above the -10000 floor).
  int chosen = 0;
  for (int i = 0; i < count; ++i) {
    if (eval[i].Score == best) {
      chosen = i;
      break;
    }
  }
  return chosen;
}

int ChooseCard(Game& g, int count, const Hand& hand) {
  if (count < 1) return -1;
  const int card = hand[BestCardPosition(EvaluateCards(g, count, hand), count)].CardIndex;
  NoteFailureToFollow(g, g.ActivePlayer, card);
  return card;
}

int PlayComputerCard(Game& g, int seat) {
  if (seat < 1 || seat > 3) return -1;
  const int count = g.HandCountOf(seat);
  const Hand hand = HeldHand(g, seat);
  return ChooseCard(g, count, hand);
}

}  // namespace zandivar
