/*
 * Fixes how much work each kind of decision may do, derives a job's seed and sends the job to its
 * search. The answers share one 64-bit return type: a card, a set of cards or a suit, which the
 * caller must read according to What.
 */
#include "opponents/expert/search_job.h"

#include "opponents/expert/card_search.h"
#include "opponents/expert/contract_search.h"
#include "opponents/expert/exchange_search.h"
#include "opponents/expert/search_random.h"

namespace zandivar {

SearchBudget CardBudget(bool nullo) {
  SearchBudget b;
  b.Nodes = 800000;
  b.MinSamples = 8;
  b.MaxSamples = 120;
  if (nullo) {
    // In nullo the playout's way of ducking judged the cards better than
    // searching on with open hands: one trick ahead, then the playout.
    b.Depth = 1;
    b.ExactTricks = 2;
  } else {
    b.Depth = 3;
    // With 8 or fewer tricks left the search runs to the end instead of stopping 3 tricks ahead.
    b.ExactTricks = 8;
  }
  return b;
}

SearchBudget DiscardBudget() {
  SearchBudget b;
  // Equal bounds fix the sample count, so Nodes can stay 0.
  b.MinSamples = b.MaxSamples = 96;
  b.Depth = 1;
  return b;
}

SearchBudget TrumpBudget() {
  SearchBudget b;
  b.MinSamples = b.MaxSamples = 32;
  b.Depth = 1;
  return b;
}

uint64_t JobSeed(uint64_t matchSeed, const SearchJob& job) {
  const SeatView& v = job.View;
  uint64_t h = MixBits(matchSeed ^ 0x6a09e667f3bcc908ULL);
  auto add = [&h](uint64_t x) { h = MixBits(h ^ x); };
  add(static_cast<uint64_t>(job.What));
  // Small fields share one word, eight bits apart: seat 1 with trump 2 gives 1 + 512 = 513 in the
  // low bytes.
  add(static_cast<uint64_t>(v.Seat) | static_cast<uint64_t>(v.Trump) << 8 |
      static_cast<uint64_t>(v.Nullo) << 16 | static_cast<uint64_t>(v.Leader) << 24 |
      static_cast<uint64_t>(v.Dealer) << 32 | static_cast<uint64_t>(job.MaxDiscards) << 40);
  add(v.Hand);
  add(v.Gone);
  add(v.TableCards());
  // The + 1 maps "no card turned" (-1) to 0 and keeps it distinct from card 0.
  add(static_cast<uint64_t>(v.TurnedCard + 1));
  return h;
}

uint64_t RunSearch(const SearchJob& job, DealSolver& solver) {
  // Entries left by an earlier job could otherwise influence this one, making the answer depend on
  // what ran before.
  solver.Clear();
  switch (job.What) {
    case SearchJob::Kind::Card:
      return static_cast<uint64_t>(
          ChooseCardBySearch(job.View, CardBudget(job.View.Nullo), job.Seed, solver));
    case SearchJob::Kind::Discards:
      return ChooseDiscardsBySearch(job.View, job.MaxDiscards, DiscardBudget(), job.Seed, solver);
    case SearchJob::Kind::Trumps:
      return static_cast<uint64_t>(ChooseTrumpsBySearch(job.View, TrumpBudget(), job.Seed, solver));
  }
  return 0;
}

}  // namespace zandivar
