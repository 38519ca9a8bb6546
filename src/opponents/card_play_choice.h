#pragma once

#include <array>

#include "state/game.h"

namespace zandivar {

// What the card-play choice knows about one hand card.
struct CardEval {
  bool WinsTrick = false;
  bool WinsLead = false;
  int TrumpWeight = 0;
  float Base = 0;
  float Score = 0;
};

// The evaluation of every card of the hand (entries past `count` stay zero),
// scores included, before the choice.
std::array<CardEval, 16> EvaluateCards(const Game& g, int count, const Hand& hand);

// Position of the first card with the best score among the first `count`.
int BestCardPosition(const std::array<CardEval, 16>& eval, int count);

// CardIndex of the card ActivePlayer plays from the hand: the first card with the
// best score. While following, a failure to follow marks ActivePlayer void in
// the led suit. Returns -1 for an empty hand.
int ChooseCard(Game& g, int count, const Hand& hand);

// CardIndex a computer seat (1..3) plays now; -1 for seat 0 or an empty hand.
int PlayComputerCard(Game& g, int seat);

}  // namespace zandivar
