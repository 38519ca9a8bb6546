#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "opponents/expert/card_set.h"

namespace zandivar {

// A deal with every hand open, at any moment of trick play.
struct OpenDeal {
  std::array<CardSet, 3> Hands{};  // what each seat still holds
  int Trump = kNoTrumps;
  bool Nullo = false;
  int Leader = 0;              // the seat that led (or leads) the trick being played
  std::array<int, 2> Table{};  // the cards already on the table, in the order played
  int TableCount = 0;

  int ToMove() const;
};

// The tricks each seat takes from the position on, the trick being played included.
using TrickSplit = std::array<int8_t, 3>;

struct CardValue {
  int Card = 0;
  TrickSplit Tricks{};
};

// A card's place in its seat's natural order, the first place the highest.
// strength: its rank among the cards left in its suit (0 the lowest); pos: the
// cards already on the table; wins: it would take the trick as it stands.
// Leading: the strongest first (in nullo the weakest). Following: a card that
// takes the trick before one that does not, the cheapest taker first for the
// third to play and the strongest for the second, then the weakest card that
// does not take it. In nullo a card that does not take the trick comes first,
// the strongest of them; then a taker, the strongest for the third to play and
// the weakest for the second.
int NaturalPlace(int strength, int pos, bool wins, bool nullo);

// Solves open deals exactly. Each seat plays for its own deal score, that is for
// the most tricks (the fewest in nullo). A seat indifferent between cards plays
// the first of them in its natural order (NaturalPlace; on equal places the
// lower suit), so that a position's value depends on the position alone and
// not on how it was reached.
//
// The search: max^n over one card at a time (a seat's own tricks bound no other
// seat's closely enough for cuts to pay), the cards no other card separates
// tried once, a transposition table of trick starts keyed by who holds each
// remaining card in rank order, and the natural order tried first, which finds
// a seat's best card early. The table is kept while the kind of deal stays the
// same, so that the samples of a decision share it.
//
// A search may stop `depth` tricks ahead (the trick being played counts as the
// first) and estimate the rest of the deal by a quick open-handed playout; the
// values are then estimates. With depth kWholeDeal they are exact.
constexpr int kWholeDeal = 13;

class DealSolver {
 public:
  // A table of 2^tableBits entries of 24 bytes.
  explicit DealSolver(int tableBits = 17);

  // Value of the position.
  TrickSplit Solve(const OpenDeal& deal, int depth = kWholeDeal);
  // Value of every card the seat to move may play, in card order; returns how
  // many.
  int SolveMoves(const OpenDeal& deal, std::array<CardValue, 16>& out, int depth = kWholeDeal);

  // Forgets every position searched, as a new solver would.
  void Clear();

  // Search nodes visited since the solver was made.
  uint64_t Nodes() const { return nodes_; }

 private:
  struct Entry {
    uint64_t Lo = 0, Hi = 0;
    TrickSplit Value{};
    int8_t Depth = -1;  // tricks searched below the position; -1 empty
  };
  struct Trick {
    int LedSuit = -1;
    int WinCard = -1;
    int WinSeat = -1;
    CardSet Table = 0;
  };
  // The seat that played before and the tricks it has found with its other
  // cards: a search that cannot give it more may stop (Seat -1: none).
  struct Bound {
    int Seat = -1;
    int Tricks = 0;
  };

  // The trick being played in the deal: led suit, winning card, cards on the table.
  static Trick TrickOnTable(const OpenDeal& deal);
  void Prepare(const OpenDeal& deal, int depth);
  // The value of the position, or, with `cut` set, a value no better for the
  // bound's seat than what it has found.
  TrickSplit Search(int seat, int pos, const Trick& trick, Bound bound, bool& cut);
  // The value, in this position's tricks, of the seat playing the card.
  TrickSplit Play(int seat, int pos, const Trick& trick, int card, Bound bound, bool& cut);
  TrickSplit LastTrick(int leader) const;
  TrickSplit Playout(int leader) const;
  // The card of least worth, a trump worth more than any plain card.
  int CheapestCard(CardSet cards) const;
  int Utility(const TrickSplit& t, int seat) const { return nullo_ ? -t[seat] : t[seat]; }
  // The cards the seat may play, one for each run of its cards that no other
  // card left or on the table separates (the run's lowest), in the seat's
  // natural order: a run has the place of its first card; equal places go by
  // suit. `runs`, when given, receives each card's run.
  int OrderedMoves(int seat, int pos, const Trick& trick, std::array<int, 13>& moves,
                   std::array<CardSet, 13>* runs) const;
  void Key(int leader, uint64_t& lo, uint64_t& hi) const;
  const Entry* Probe(uint64_t lo, uint64_t hi, int depth) const;
  void Store(uint64_t lo, uint64_t hi, int depth, const TrickSplit& value);

  std::array<CardSet, 3> hands_{};
  int trump_ = -1;  // -1: no kind of deal yet
  bool nullo_ = false;
  int stopAt_ = 0;  // tricks left where the search gives way to the playout
  std::vector<Entry> table_;
  uint64_t mask_ = 0;
  uint64_t nodes_ = 0;
};

}  // namespace zandivar
