/*
 * Maps a seat number to one of the separately named members of CardStore, so that callers can work
 * by seat while each seat's data stays in its own field. Every accessor goes through one of two
 * helpers: families with four members take seats 0..3, while tricks, score histories and totals
 * have three members and take 0..2. The non-const accessors return references into the store, so
 * writing through them changes the match itself. A seat outside its family's range throws and
 * never falls back to another seat.
 */
#include <stdexcept>

#include "state/store_cards.h"

namespace zandivar {
namespace {

// T is deduced from the members, so it becomes a const type when a const accessor calls, and one
// helper serves both sets. The argument order is the seat order: BySeat(2, ...) returns c, which
// is HandTwo in HandOf.
template <typename T>
T& BySeat(int seat, T& a, T& b, T& c, T& d) {
  switch (seat) {
    case 0:
      return a;
    case 1:
      return b;
    case 2:
      return c;
    case 3:
      return d;
  }
  throw std::out_of_range("seat number outside 0..3");
}

// Seat 3, whose hand is HandPickup, has no tricks or scores, so it throws here although BySeat
// accepts it.
template <typename T>
T& ByPlayingSeat(int seat, T& a, T& b, T& c) {
  switch (seat) {
    case 0:
      return a;
    case 1:
      return b;
    case 2:
      return c;
  }
  throw std::out_of_range("seat number outside 0..2");
}

}  // namespace

Hand& CardStore::HandOf(int s) {
  return BySeat(s, HandHuman, HandOne, HandTwo, HandPickup);
}
IdList16& CardStore::DealtIdsOf(int s) {
  return BySeat(s, DealtIds0, DealtIds1, DealtIds2, DealtIds3);
}
int& CardStore::HandCountOf(int s) {
  return BySeat(s, HandCount0, HandCount1, HandCount2, HandCount3);
}
WonPile& CardStore::WonPileOf(int s) {
  return BySeat(s, WonPile0, WonPile1, WonPile2, WonPile3);
}
int& CardStore::WonCountOf(int s) {
  return BySeat(s, WonCount0, WonCount1, WonCount2, WonCount3);
}
IdList56& CardStore::WonIdsOf(int s) {
  return BySeat(s, WonIds0, WonIds1, WonIds2, WonIds3);
}
int& CardStore::WonIdCountOf(int s) {
  return BySeat(s, WonIdCount0, WonIdCount1, WonIdCount2, WonIdCount3);
}
int& CardStore::TricksTakenOf(int s) {
  return ByPlayingSeat(s, TricksTaken0, TricksTaken1, TricksTaken2);
}
std::array<int, 41>& CardStore::ScoreHistoryOf(int s) {
  return ByPlayingSeat(s, ScoreHistory0, ScoreHistory1, ScoreHistory2);
}
int& CardStore::TotalScoreOf(int s) {
  return ByPlayingSeat(s, TotalScore0, TotalScore1, TotalScore2);
}

// The same families, read only.
const Hand& CardStore::HandOf(int s) const {
  return BySeat(s, HandHuman, HandOne, HandTwo, HandPickup);
}
const IdList16& CardStore::DealtIdsOf(int s) const {
  return BySeat(s, DealtIds0, DealtIds1, DealtIds2, DealtIds3);
}
// The read-only counts and totals are returned by value, so a kept result does not follow later
// changes.
int CardStore::HandCountOf(int s) const {
  return BySeat(s, HandCount0, HandCount1, HandCount2, HandCount3);
}
const WonPile& CardStore::WonPileOf(int s) const {
  return BySeat(s, WonPile0, WonPile1, WonPile2, WonPile3);
}
int CardStore::WonCountOf(int s) const {
  return BySeat(s, WonCount0, WonCount1, WonCount2, WonCount3);
}
const IdList56& CardStore::WonIdsOf(int s) const {
  return BySeat(s, WonIds0, WonIds1, WonIds2, WonIds3);
}
int CardStore::WonIdCountOf(int s) const {
  return BySeat(s, WonIdCount0, WonIdCount1, WonIdCount2, WonIdCount3);
}
int CardStore::TricksTakenOf(int s) const {
  return ByPlayingSeat(s, TricksTaken0, TricksTaken1, TricksTaken2);
}
const std::array<int, 41>& CardStore::ScoreHistoryOf(int s) const {
  return ByPlayingSeat(s, ScoreHistory0, ScoreHistory1, ScoreHistory2);
}
int CardStore::TotalScoreOf(int s) const {
  return ByPlayingSeat(s, TotalScore0, TotalScore1, TotalScore2);
}

}  // namespace zandivar
