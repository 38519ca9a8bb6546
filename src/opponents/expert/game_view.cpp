/*
 * Translates the store's cards and records into the engine's cards and into views of what one seat
 * may know. PlayView does the main work, and the other views start from it and adjust what will
 * differ at a later moment. Those forecasts let a search start before the store reaches that
 * state.
 */
#include "opponents/expert/game_view.h"

namespace zandivar {

int EngineCard(const Game& g, int cardIndex) {
  return MakeCard(g.CardSuit[cardIndex], g.RankOrder[g.CardRank[cardIndex]]);
}

int CardIndexOf(const Game& g, int card) {
  for (int c = 0; c < 52; ++c) {
    if (EngineCard(g, c) == card) return c;
  }
  return -1;
}

CardSet HeldCards(const Game& g, int seat) {
  CardSet held = 0;
  const IdList16& ids = g.DealtIdsOf(seat);
  for (int i = 0; i < g.HandCountOf(seat); ++i) held |= Bit(EngineCard(g, ids[i]));
  return held;
}

SeatView PlayView(const Game& g, int seat) {
  SeatView v;
  v.Seat = seat;
  v.Trump = g.TrumpSuit < 4 ? g.TrumpSuit : kNoTrumps;
  v.Nullo = g.Contract == 5;
  v.Hand = HeldCards(g, seat);
  for (int s = 0; s < 3; ++s) {
    const IdList56& won = g.WonIdsOf(s);
    for (int i = 0; i < g.WonIdCountOf(s); ++i) v.Gone |= Bit(EngineCard(g, won[i]));
    v.HandCounts[s] = g.HandCountOf(s);
    for (int suit = 0; suit < 4; ++suit) {
      if (!g.Players[s].SuitHeld[suit]) v.Voids[s] |= static_cast<uint8_t>(1 << suit);
    }
  }
  // Only the seat's own discards count as gone; the others' stay among its unseen cards.
  const PlayerRecord& self = g.Players[seat];
  for (int i = 0; i < self.OwnDiscardCount; ++i) v.Gone |= Bit(EngineCard(g, self.OwnDiscards[i]));
  // A full trick still on the table belongs to the finished ones, which leaves the table empty in
  // the view.
  if (g.TrickCount >= 3) {
    for (int i = 0; i < g.TrickCount; ++i) v.Gone |= Bit(EngineCard(g, g.TrickCards[i].CardIndex));
    v.Leader = seat;
  } else {
    // Seats play in falling order, so the leader sits TrickCount places above: for seat 0 with two
    // cards down, (0 + 2) % 3 = 2, and seat 1 played between.
    v.TableCount = g.TrickCount;
    for (int i = 0; i < g.TrickCount; ++i) v.Table[i] = EngineCard(g, g.TrickCards[i].CardIndex);
    // The cards on the table came from the seats before this one.
    v.Leader = (seat + g.TrickCount) % 3;
  }
  v.Dealer = (g.FirstPlayer + 1) % 3;
  // In deals 1 to 3 the deck's first card was turned for trumps and dealt to the dealer.
  if (g.DealNumber <= 3) v.TurnedCard = EngineCard(g, g.DrawnCards[0]);
  return v;
}

SeatView ExchangeView(const Game& g, int seat) {
  SeatView v = PlayView(g, seat);
  // Replaces the leader PlayView worked out from the table, which says nothing about the first
  // trick.
  v.Leader = g.FirstPlayer;
  return v;
}

bool NamesTrumps(const Game& g) {
  return g.DealNumber >= 4 && g.DealNumber <= 6;
}

SeatView DealtView(const Game& g, int seat) {
  SeatView v = ExchangeView(g, seat);
  const int target = g.DealOrder[g.DealTarget];
  ++v.HandCounts[static_cast<size_t>(target)];
  // DeckPos has already passed the card in flight, hence the - 1. Every view counts it, but only
  // the receiving seat learns which card it is.
  if (target == seat) v.Hand |= Bit(EngineCard(g, g.Deck[g.DeckPos - 1].CardIndex));
  // Deals 7 to 9 have no trumps, 10 to 12 are nullo; earlier ones keep theirs.
  if (g.DealNumber >= 7) {
    v.Trump = kNoTrumps;
    v.Nullo = g.DealNumber >= 10;
  }
  return v;
}

SeatView RefilledView(const Game& g, int seat) {
  SeatView v = PlayView(g, seat);
  if (seat != g.ActivePlayer) return v;
  const PlayerRecord& p = g.Players[seat];
  // DeckPos has not yet moved past the draws, so discard k is replaced by the deck card at DeckPos
  // + k. The swap is one for one, and PlayView has already put OwnDiscards in Gone.
  for (int k = 0; k < p.DiscardTotal; ++k) {
    v.Hand &= ~Bit(EngineCard(g, p.OwnDiscards[k]));
    v.Hand |= Bit(EngineCard(g, g.Deck[g.DeckPos + k].CardIndex));
  }
  return v;
}

}  // namespace zandivar
