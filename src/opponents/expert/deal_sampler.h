#pragma once

#include <array>

#include "opponents/expert/card_set.h"
#include "opponents/expert/search_random.h"
#include "opponents/expert/seat_view.h"

namespace zandivar {

// One way the unseen cards may lie: every seat's hand (the deciding seat's as
// it is) and the unseen cards no hand holds (the talon, the others' discards).
struct SampledDeal {
  std::array<CardSet, 3> Hands{};
  CardSet Elsewhere = 0;
};

// Deals the cards a seat has not seen, consistently with what it knows and
// each consistent deal equally likely: every unseen card goes to exactly one
// place, each other seat gets as many cards as it holds, no seat gets a card of
// a suit it has shown it is out of, and the turned trump card stays with the
// dealer unless the dealer has shown it is out of trumps (then it was discarded).
//
// Which seat gets how many cards of each suit is drawn by weights counted once
// for the view (the number of deals each split allows), then the cards of each
// suit are shuffled into their places.
class DealSampler {
 public:
  explicit DealSampler(const SeatView& view);

  // False when no deal fits what the seat knows.
  bool Possible() const { return ways_[0][caps_[0]][caps_[1]] > 0; }
  SampledDeal Draw(SearchRandom& random) const;

 private:
  // Places 0 and 1: the next seat and the one after it; place 2: out of play.
  std::array<int, 2> seats_{};
  std::array<int, 3> caps_{};
  std::array<CardSet, 4> free_{};     // unseen cards of each suit still to place
  std::array<uint8_t, 4> allowed_{};  // bit p: place p may take cards of the suit
  SampledDeal fixed_;                 // the deciding seat's hand and the dealer's turned card
  // ways_[s][a][b]: the deals of suits s.. with a cards left to give place 0 and b place 1.
  std::array<std::array<std::array<double, 14>, 14>, 5> ways_{};
};

}  // namespace zandivar
