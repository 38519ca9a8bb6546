#include "opponents/expert/deal_solver.h"

#include <algorithm>
#include <cstddef>

#include "opponents/expert/search_random.h"

namespace zandivar {

int OpenDeal::ToMove() const {
  int seat = Leader;
  for (int i = 0; i < TableCount; ++i) seat = NextSeat(seat);
  return seat;
}

DealSolver::DealSolver(int tableBits)
    : table_(std::size_t{1} << tableBits), mask_((uint64_t{1} << tableBits) - 1) {}

TrickSplit DealSolver::LastTrick(int leader) const {
  int winSeat = leader;
  int win = LowestCard(hands_[leader]);
  for (int seat = NextSeat(leader); seat != leader; seat = NextSeat(seat)) {
    const int c = LowestCard(hands_[seat]);
    if (Beats(c, win, trump_)) win = c, winSeat = seat;
  }
  TrickSplit t{};
  t[winSeat] = 1;
  return t;
}

int NaturalPlace(int strength, int pos, bool wins, bool nullo) {
  if (pos == 0) return nullo ? -strength : strength;
  if (!nullo) return wins ? (pos == 2 ? 100 - strength : 100 + strength) : 50 - strength;
  return wins ? (pos == 2 ? 50 + strength : 50 - strength) : 100 + strength;
}

int DealSolver::OrderedMoves(int seat, int pos, const Trick& trick, std::array<int, 13>& moves,
                             std::array<CardSet, 13>* runs) const {
  const CardSet hand = hands_[seat];
  const CardSet legal = LegalCards(hand, trick.LedSuit);
  const CardSet held = hands_[0] | hands_[1] | hands_[2];
  const CardSet others = (held & ~hand) | trick.Table;
  std::array<int, 13> score{};
  int n = 0;
  for (int s = 0; s < 4; ++s) {
    CardSet mine = legal & SuitCards(s);
    const CardSet theirs = others & SuitCards(s);
    while (mine) {
      const int top = HighestCard(mine);
      // The run of this seat's cards down to the next card another seat holds
      // or has on the table: any of them plays like any other.
      const CardSet below = theirs & (Bit(top) - 1);
      const CardSet floor = below ? (Bit(HighestCard(below)) << 1) - 1 : Bit(16 * s) - 1;
      const CardSet run = mine & ~floor;
      mine &= floor;
      const int c = LowestCard(run);
      // The run's place is its first card's: its top or its lowest.
      const bool wins = pos > 0 && Beats(c, trick.WinCard, trump_);
      auto strength = [&](int x) { return CountCards(held & SuitCards(s) & (Bit(x) - 1)); };
      const int v = std::max(NaturalPlace(strength(c), pos, wins, nullo_),
                             NaturalPlace(strength(top), pos, wins, nullo_));
      // Insertion by score, best first; equal scores keep card order.
      int i = n++;
      while (i > 0 && score[i - 1] < v) {
        score[i] = score[i - 1];
        moves[i] = moves[i - 1];
        if (runs) (*runs)[i] = (*runs)[i - 1];
        --i;
      }
      score[i] = v;
      moves[i] = c;
      if (runs) (*runs)[i] = run;
    }
  }
  return n;
}

void DealSolver::Key(int leader, uint64_t& lo, uint64_t& hi) const {
  uint64_t words[4];
  const CardSet all = hands_[0] | hands_[1] | hands_[2];
  for (int s = 0; s < 4; ++s) {
    CardSet left = all & SuitCards(s);
    uint64_t code = static_cast<uint64_t>(CountCards(left));
    while (left) {
      const int c = HighestCard(left);
      left ^= Bit(c);
      const uint64_t owner = (hands_[0] & Bit(c)) ? 0 : (hands_[1] & Bit(c)) ? 1 : 2;
      code = (code << 2) | owner;
    }
    words[s] = code;
  }
  lo = words[0] | (words[1] << 30) | (static_cast<uint64_t>(leader) << 60);
  hi = words[2] | (words[3] << 30);
}

const DealSolver::Entry* DealSolver::Probe(uint64_t lo, uint64_t hi, int depth) const {
  const uint64_t at = MixBits(lo ^ MixBits(hi)) & mask_ & ~uint64_t{1};
  for (uint64_t k = at; k < at + 2; ++k) {
    const Entry& e = table_[k];
    // A deeper search of the same position serves a shallower one too.
    if (e.Depth >= depth && e.Lo == lo && e.Hi == hi) return &e;
  }
  return nullptr;
}

void DealSolver::Store(uint64_t lo, uint64_t hi, int depth, const TrickSplit& value) {
  // Two entries a bucket: the first keeps the deeper search, the second the latest.
  const uint64_t at = MixBits(lo ^ MixBits(hi)) & mask_ & ~uint64_t{1};
  Entry& deep = table_[at];
  Entry& e = deep.Depth <= depth ? deep : table_[at + 1];
  e.Lo = lo;
  e.Hi = hi;
  e.Depth = static_cast<int8_t>(depth);
  e.Value = value;
}

int DealSolver::CheapestCard(CardSet cards) const {
  int cheapest = -1, least = 99;
  for (CardSet left = cards; left; left &= left - 1) {
    const int c = LowestCard(left);
    const int worth = StrengthOf(c) + (SuitOf(c) == trump_ ? 13 : 0);
    if (worth < least) least = worth, cheapest = c;
  }
  return cheapest;
}

TrickSplit DealSolver::Playout(int leader) const {
  // Each seat plays open-handed by rule: lead a card no one can beat in its
  // suit, else the lowest; follow with the cheapest winning card, else the
  // lowest (in nullo: lead low, follow with the highest losing card).
  std::array<CardSet, 3> hands = hands_;
  TrickSplit t{};
  while (hands[leader]) {
    const CardSet all = hands[0] | hands[1] | hands[2];
    int seat = leader;
    int win = -1, winSeat = leader;
    for (int pos = 0; pos < 3; ++pos, seat = NextSeat(seat)) {
      const CardSet hand = hands[seat];
      int c = -1;
      if (pos == 0) {
        CardSet tops = 0;
        for (int s = 0; s < 4 && !nullo_; ++s) {
          const CardSet suit = all & SuitCards(s);
          if (suit && (hand & Bit(HighestCard(suit)))) tops |= Bit(HighestCard(suit));
        }
        c = tops ? HighestCard(tops) : CheapestCard(hand);
      } else {
        const CardSet legal = LegalCards(hand, SuitOf(win));
        CardSet winners = 0;
        for (CardSet h = legal; h; h &= h - 1) {
          if (Beats(LowestCard(h), win, trump_)) winners |= h & -h;
        }
        const CardSet losers = legal & ~winners;
        if (!nullo_) {
          if (winners) {
            const CardSet follow = winners & SuitCards(SuitOf(win));
            c = LowestCard(follow ? follow : winners);
          } else {
            c = CheapestCard(losers);
          }
        } else if (losers) {
          int bestStrength = -1;
          for (CardSet h = losers; h; h &= h - 1) {
            const int x = LowestCard(h);
            if (StrengthOf(x) > bestStrength) bestStrength = StrengthOf(x), c = x;
          }
        } else {
          c = pos == 2 ? HighestCard(winners) : LowestCard(winners);
        }
      }
      hands[seat] ^= Bit(c);
      if (pos == 0 || Beats(c, win, trump_)) win = c, winSeat = seat;
    }
    t[winSeat] = static_cast<int8_t>(t[winSeat] + 1);
    leader = winSeat;
  }
  return t;
}

TrickSplit DealSolver::Play(int seat, int pos, const Trick& trick, int card, Bound bound,
                            bool& cut) {
  Trick next = trick;
  if (pos == 0) next.LedSuit = SuitOf(card);
  if (pos == 0 || Beats(card, trick.WinCard, trump_)) {
    next.WinCard = card;
    next.WinSeat = seat;
  }
  next.Table |= Bit(card);
  hands_[seat] ^= Bit(card);
  TrickSplit value;
  if (pos == 2) {
    // The trick is complete: its winner leads the rest, and takes this one.
    const int w = next.WinSeat;
    value = Search(w, 0, Trick{}, w == seat ? Bound{} : bound, cut);
    value[w] = static_cast<int8_t>(value[w] + 1);
  } else {
    value = Search(NextSeat(seat), pos + 1, next, bound, cut);
  }
  hands_[seat] ^= Bit(card);
  return value;
}

TrickSplit DealSolver::Search(int seat, int pos, const Trick& trick, Bound bound, bool& cut) {
  ++nodes_;
  const int tricks = CountCards(hands_[seat]);
  uint64_t lo = 0, hi = 0;
  if (pos == 0) {
    if (tricks == 0) return TrickSplit{};
    if (tricks == 1) return LastTrick(seat);
    if (tricks <= stopAt_) return Playout(seat);
    Key(seat, lo, hi);
    if (const Entry* e = Probe(lo, hi, tricks - stopAt_)) return e->Value;
  }
  std::array<int, 13> moves{};
  const int n = OrderedMoves(seat, pos, trick, moves, nullptr);
  // The best own tricks there can be: all of them, or in nullo none.
  const int bestPossible = nullo_ ? 0 : tricks;
  TrickSplit best{};
  for (int i = 0; i < n; ++i) {
    // What this seat has found so far bounds the next seat's search.
    const Bound mine = i > 0 && !nullo_ ? Bound{seat, best[seat]} : Bound{};
    bool childCut = false;
    const TrickSplit child = Play(seat, pos, trick, moves[i], mine, childCut);
    // Among equals the first in the order stays; a child cut short is never better.
    if (i == 0 || Utility(child, seat) > Utility(best, seat)) best = child;
    if (best[seat] == bestPossible) break;
    // The seat before cannot get more from here than it has found elsewhere:
    // whatever this seat plays, it takes at least best[seat] of the tricks.
    if (bound.Seat >= 0 && tricks - best[seat] <= bound.Tricks) {
      cut = true;
      return best;
    }
  }
  if (pos == 0) Store(lo, hi, tricks - stopAt_, best);
  return best;
}

DealSolver::Trick DealSolver::TrickOnTable(const OpenDeal& deal) {
  Trick trick;
  int seat = deal.Leader;
  for (int i = 0; i < deal.TableCount; ++i, seat = NextSeat(seat)) {
    const int c = deal.Table[i];
    if (i == 0 || Beats(c, trick.WinCard, deal.Trump)) {
      trick.WinCard = c;
      trick.WinSeat = seat;
    }
    if (i == 0) trick.LedSuit = SuitOf(c);
    trick.Table |= Bit(c);
  }
  return trick;
}

void DealSolver::Clear() {
  std::fill(table_.begin(), table_.end(), Entry{});
  trump_ = -1;
}

void DealSolver::Prepare(const OpenDeal& deal, int depth) {
  hands_ = deal.Hands;
  stopAt_ = std::max(0, CountCards(deal.Hands[deal.ToMove()]) - depth);
  if (deal.Trump != trump_ || deal.Nullo != nullo_) {
    // The table's values hold for one kind of deal.
    Clear();
    trump_ = deal.Trump;
    nullo_ = deal.Nullo;
  }
}

TrickSplit DealSolver::Solve(const OpenDeal& deal, int depth) {
  Prepare(deal, depth);
  bool cut = false;
  return Search(deal.ToMove(), deal.TableCount, TrickOnTable(deal), Bound{}, cut);
}

int DealSolver::SolveMoves(const OpenDeal& deal, std::array<CardValue, 16>& out, int depth) {
  const int seat = deal.ToMove();
  Prepare(deal, depth);
  const Trick trick = TrickOnTable(deal);
  std::array<int, 13> moves{};
  std::array<CardSet, 13> runs{};
  const int n = OrderedMoves(seat, deal.TableCount, trick, moves, &runs);
  std::array<TrickSplit, 13> values{};
  for (int i = 0; i < n; ++i) {
    bool cut = false;
    values[i] = Play(seat, deal.TableCount, trick, moves[i], Bound{}, cut);
  }
  int count = 0;
  for (int c = 0; c < 64; ++c) {
    for (int i = 0; i < n; ++i) {
      if (runs[i] & Bit(c)) out[count++] = CardValue{c, values[i]};
    }
  }
  return count;
}

}  // namespace zandivar
