/*
 * Each method hands its event, arguments unchanged, to the registered observers in the order they
 * were added, and returns once the last one has returned. With an empty list a call does nothing.
 * The loops walk list_ itself, so an observer must not add another one while an event is being
 * delivered: push_back could invalidate the iteration.
 */
#include "sim/observer_list.h"

namespace zandivar {

void ObserverList::DealStarted(const Game& g) {
  for (auto* o : list_) o->DealStarted(g);
}
void ObserverList::TrumpTurned(const Game& g, int c) {
  for (auto* o : list_) o->TrumpTurned(g, c);
}
void ObserverList::ContractFixed(const Game& g, int seat) {
  for (auto* o : list_) o->ContractFixed(g, seat);
}
void ObserverList::DiscardsMade(const Game& g, int seat, const std::vector<int>& cards) {
  for (auto* o : list_) o->DiscardsMade(g, seat, cards);
}
void ObserverList::CardDrawn(const Game& g, int seat, int c) {
  for (auto* o : list_) o->CardDrawn(g, seat, c);
}
void ObserverList::ExchangeTurnEnded(const Game& g, int seat) {
  for (auto* o : list_) o->ExchangeTurnEnded(g, seat);
}
void ObserverList::QuotasSet(const Game& g) {
  for (auto* o : list_) o->QuotasSet(g);
}
void ObserverList::CardPlayed(const Game& g, int seat, int c) {
  for (auto* o : list_) o->CardPlayed(g, seat, c);
}
void ObserverList::TrickResolved(const Game& g) {
  for (auto* o : list_) o->TrickResolved(g);
}
void ObserverList::DealScored(const Game& g) {
  for (auto* o : list_) o->DealScored(g);
}

}  // namespace zandivar
