/*
 * Derives the table's cards as a set, and the unseen cards by removing all known ones.
 */
#include "opponents/expert/seat_view.h"

namespace zandivar {

CardSet SeatView::TableCards() const {
  CardSet t = 0;
  for (int i = 0; i < TableCount; ++i) t |= Bit(Table[i]);
  return t;
}

CardSet SeatView::Unseen() const {
  return kWholeDeck & ~Hand & ~Gone & ~TableCards();
}

}  // namespace zandivar
