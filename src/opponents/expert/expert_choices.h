#pragma once

#include <vector>

#include "opponents/expert/search_job.h"
#include "state/game.h"

namespace zandivar {

// The expert choices of a seat from what it may know, read from the store and
// leaving it as it is. Each runs on the store's thinker when there is one.

// A job from a seat's view; a Discards job may discard at most maxDiscards.
SearchJob ExpertJob(const Game& g, SearchJob::Kind what, const SeatView& view, int maxDiscards = 0);
// The seat's card play, exchange and naming of trumps as jobs.
SearchJob CardJob(const Game& g, int seat);
SearchJob DiscardJob(const Game& g, int seat);
SearchJob TrumpJob(const Game& g, int seat);

// The CardIndex the seat plays now; -1 for an empty hand.
int ExpertCard(const Game& g, int seat);
// The entries of the seat's hand it discards, in hand order; none: it keeps its hand.
std::vector<int> ExpertDiscards(const Game& g, int seat);
// The suit (0..3) the seat names as trumps.
int ExpertTrumps(const Game& g, int seat);

}  // namespace zandivar
