/*
 * Turns a seat's view of the store into a search job, gets the job's 64-bit answer and translates
 * it back into the store's terms. The answer comes from the store's thinker or from a search run
 * on the spot. The store is only read, so an unchanged state yields an equal job, and that
 * equality lets the thinker recognise a search it began earlier.
 */
#include "opponents/expert/expert_choices.h"

#include <algorithm>

#include "opponents/expert/expert_thinker.h"
#include "opponents/expert/game_view.h"

namespace zandivar {
namespace {

uint64_t Answer(const Game& g, const SearchJob& job) {
  if (g.Thinker) return g.Thinker->Take(job);
  DealSolver solver;
  return RunSearch(job, solver);
}

}  // namespace

SearchJob ExpertJob(const Game& g, SearchJob::Kind what, const SeatView& view, int maxDiscards) {
  SearchJob job;
  job.What = what;
  job.View = view;
  if (what == SearchJob::Kind::Discards) job.MaxDiscards = std::clamp(maxDiscards, 0, 13);
  // Set last, because JobSeed mixes in the fields filled above.
  job.Seed = JobSeed(g.ExpertSeed, job);
  return job;
}

SearchJob CardJob(const Game& g, int seat) {
  return ExpertJob(g, SearchJob::Kind::Card, PlayView(g, seat));
}

SearchJob DiscardJob(const Game& g, int seat) {
  // Deck cards from DeckPos on form the talon: after 39 dealt cards, at most 13 discards.
  return ExpertJob(g, SearchJob::Kind::Discards, ExchangeView(g, seat), 52 - g.DeckPos);
}

SearchJob TrumpJob(const Game& g, int seat) {
  return ExpertJob(g, SearchJob::Kind::Trumps, ExchangeView(g, seat));
}

int ExpertCard(const Game& g, int seat) {
  if (g.HandCountOf(seat) < 1) return -1;
  return CardIndexOf(g, static_cast<int>(Answer(g, CardJob(g, seat))));
}

std::vector<int> ExpertDiscards(const Game& g, int seat) {
  const CardSet discards = Answer(g, DiscardJob(g, seat));
  std::vector<int> entries;
  const Hand& hand = g.HandOf(seat);
  for (int i = 0; i < g.HandSize; ++i) {
    // The answer is a set of engine cards, so each entry's CardIndex is converted before the test.
    if (hand[i].InUse && (discards & Bit(EngineCard(g, hand[i].CardIndex)))) entries.push_back(i);
  }
  return entries;
}

int ExpertTrumps(const Game& g, int seat) {
  return static_cast<int>(Answer(g, TrumpJob(g, seat)));
}

}  // namespace zandivar
