/*
 * Works out what the deciding seat can know from the cards it has seen, and whether a card would
 * take the trick. The counts share one walk over the seen cards and the two trick tests share one
 * comparison. Failures to follow suit clear SuitHeld flags, which the lead test later reads along
 * with the counts. The seen set is taken for g.ActivePlayer, so that must be the seat whose hand
 * is passed in.
 */
#include "opponents/card_knowledge.h"

#include "state/rules.h"

namespace zandivar {
namespace {

// Calls f(CardIndex) for every card of the deciding seat's seen set: the won
// piles, the table, its own exchange discards and the given hand, in that order.
template <typename F>
void ForEachSeen(const Game& g, int count, const Hand& hand, F f) {
  const WonPile* piles[3] = {&g.WonPile0, &g.WonPile1, &g.WonPile2};
  const int pileCounts[3] = {g.WonCount0, g.WonCount1, g.WonCount2};
  for (int p = 0; p < 3; ++p) {
    for (int i = 0; i < pileCounts[p]; ++i) f((*piles[p])[i].CardIndex);
  }
  for (int i = 0; i < g.TrickCount; ++i) f(g.TrickCards[i].CardIndex);
  const PlayerRecord& self = g.Players[g.ActivePlayer];
  for (int i = 0; i < self.OwnDiscardCount; ++i) f(self.OwnDiscards[i]);
  for (int i = 0; i < count; ++i) f(hand[i].CardIndex);
}

bool IsTrumpIndex(const Game& g, int c) {
  return g.CardSuit[c] == g.TrumpSuit;
}

// The rule both trick tests share; `trumpWinsOnPlainLead` is what sets BeatsLead apart.
bool Beats(const Game& g, const Card& card, bool trumpWinsOnPlainLead) {
  if (g.TrickCount < 1) return false;
  const int x = card.CardIndex;
  const int lead = g.TrickCards[0].CardIndex;
  const int xStrength = CardStrength(g, x);
  if (IsTrumpIndex(g, x)) {
    // With a plain suit led and a higher trump already on the table, a lower trump passes here for
    // BeatsLead but fails the loop below for BeatsTrick.
    if (trumpWinsOnPlainLead && !IsTrumpIndex(g, lead)) return true;
    for (int i = 0; i < g.TrickCount; ++i) {
      const int t = g.TrickCards[i].CardIndex;
      if (IsTrumpIndex(g, t) && CardStrength(g, t) > xStrength) return false;
    }
    return true;
  }
  const int ledSuit = g.CardSuit[lead];
  // A card that is neither trump nor of the led suit cannot win. Past this line the lead is a
  // plain card too, so the loop starts at the second card.
  if (g.CardSuit[x] != ledSuit || CardStrength(g, lead) >= xStrength) return false;
  for (int i = 1; i < g.TrickCount; ++i) {
    const int t = g.TrickCards[i].CardIndex;
    if (IsTrumpIndex(g, t)) return false;
    if (g.CardSuit[t] == ledSuit && CardStrength(g, t) > xStrength) return false;
  }
  return true;
}

}  // namespace

int CountSeenAbove(const Game& g, const Card& card, int count, const Hand& hand) {
  const int suit = g.CardSuit[card.CardIndex];
  const int strength = CardStrength(g, card.CardIndex);
  int n = 0;
  ForEachSeen(g, count, hand, [&](int c) {
    // Strictly stronger, so the card itself, when in the hand, is not counted. EvaluateCards
    // relies on this: a card of strength 9 is master once 3 are counted here.
    if (g.CardSuit[c] == suit && CardStrength(g, c) > strength) ++n;
  });
  return n;
}

int CountSeenBelow(const Game& g, const Card& card, int count, const Hand& hand) {
  const int suit = g.CardSuit[card.CardIndex];
  const int strength = CardStrength(g, card.CardIndex);
  int n = 0;
  ForEachSeen(g, count, hand, [&](int c) {
    if (g.CardSuit[c] == suit && CardStrength(g, c) < strength) ++n;
  });
  return n;
}

int CountSeenOfSuit(const Game& g, int count, const Hand& hand, int suit) {
  int n = 0;
  ForEachSeen(g, count, hand, [&](int c) {
    if (g.CardSuit[c] == suit) ++n;
  });
  return n;
}

bool HoldsSuit(const Game& g, int count, const Hand& hand, int suit) {
  for (int i = 0; i < count; ++i) {
    if (g.CardSuit[hand[i].CardIndex] == suit) return true;
  }
  return false;
}

int IsTrump(const Game& g, const Card& card) {
  return IsTrumpIndex(g, card.CardIndex) ? 1 : 0;
}

bool BeatsTrick(const Game& g, const Card& card) {
  return Beats(g, card, false);
}

bool BeatsLead(const Game& g, const Card& card) {
  return Beats(g, card, true);
}

bool IsSafeLead(const Game& g, int count, const Hand& hand, int suit) {
  const int trump = g.TrumpSuit;
  // Returning here for no trumps also keeps kNoTrumps from being used as an index into SuitHeld
  // below.
  if (suit == trump || trump == kNoTrumps) return true;
  // Every trump is in this hand or already gone.
  if (CountSeenOfSuit(g, count, hand, trump) == 13) return true;
  const PlayerRecord& a = g.Players[(g.ActivePlayer + 2) % 3];
  const PlayerRecord& b = g.Players[(g.ActivePlayer + 1) % 3];
  if (!a.SuitHeld[trump] && !b.SuitHeld[trump]) return true;
  // Both may still follow: safe while more than five cards of the suit are out.
  if (a.SuitHeld[suit] && b.SuitHeld[suit]) return 13 - CountSeenOfSuit(g, count, hand, suit) > 5;
  // One opponent known to be void in the suit is enough to refuse the lead while trumps may be
  // out.
  return false;
}

void NoteFailureToFollow(Game& g, int seat, int cardIndex) {
  if (g.TrickCount < 1) return;
  const int ledSuit = g.CardSuit[g.TrickCards[0].CardIndex];
  // Needs the led card still at TrickCards[0]. The flag is only cleared here, never set again.
  if (g.CardSuit[cardIndex] != ledSuit) g.Players[seat].SuitHeld[ledSuit] = false;
}

void NoteHumanPlay(Game& g, int position) {
  NoteFailureToFollow(g, 0, g.HandHuman[position].CardIndex);
}

Hand HeldHand(const Game& g, int seat) {
  Hand hand{};
  const int count = g.HandCountOf(seat);
  const IdList16& ids = g.DealtIdsOf(seat);
  for (int i = 0; i < count; ++i) hand[i].CardIndex = ids[i];
  return hand;
}

}  // namespace zandivar
