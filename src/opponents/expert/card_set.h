#pragma once

#include <bit>
#include <cstdint>

namespace zandivar {

// The expert engine's cards: card = suit * 16 + strength (0 for a two up to 12
// for an ace), one bit of a 64-bit set each. Suits keep the game's codes (0
// clubs, 1 hearts, 2 diamonds, 3 spades), so the cards of suit s are bits 16s
// to 16s + 12 and, within a suit, a higher bit is a stronger card.
using CardSet = uint64_t;

constexpr int kNoTrumps = 4;  // the trump suit of no-trumps and nullo deals

constexpr int MakeCard(int suit, int strength) {
  return suit * 16 + strength;
}
constexpr int SuitOf(int card) {
  return card >> 4;
}
constexpr int StrengthOf(int card) {
  return card & 15;
}
constexpr CardSet Bit(int card) {
  return CardSet{1} << card;
}
constexpr CardSet SuitCards(int suit) {
  return CardSet{0x1FFF} << (16 * suit);
}
constexpr CardSet kWholeDeck = SuitCards(0) | SuitCards(1) | SuitCards(2) | SuitCards(3);

inline int CountCards(CardSet s) {
  return std::popcount(s);
}
inline int LowestCard(CardSet s) {
  return std::countr_zero(s);
}
inline int HighestCard(CardSet s) {
  return 63 - std::countl_zero(s);
}

// Play passes from seat s to seat s - 1: 0, 2, 1, 0 ...
constexpr int NextSeat(int seat) {
  return (seat + 2) % 3;
}

// Card a, played later, beats card b under the trump suit: a trump beats every
// non-trump and every lower trump; otherwise only a stronger card of b's suit.
constexpr bool Beats(int a, int b, int trump) {
  if (SuitOf(a) == trump) return SuitOf(b) != trump || a > b;
  return SuitOf(a) == SuitOf(b) && a > b;
}

// The seat may play the card: it leads, follows the led suit, or holds none of it.
constexpr bool MayPlay(CardSet hand, int card, int ledSuit) {
  return ledSuit < 0 || SuitOf(card) == ledSuit || (hand & SuitCards(ledSuit)) == 0;
}

// The cards of the hand that may be played on a lead of ledSuit (-1: leading).
constexpr CardSet LegalCards(CardSet hand, int ledSuit) {
  if (ledSuit < 0) return hand;
  const CardSet follow = hand & SuitCards(ledSuit);
  return follow ? follow : hand;
}

}  // namespace zandivar
