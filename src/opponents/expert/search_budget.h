#pragma once

#include <cstdint>

namespace zandivar {

// The work one decision may do, counted in search nodes and samples, never in
// time, so that a seeded match replays the same on any machine. A decision
// draws samples until its nodes are spent, within the least and most samples.
struct SearchBudget {
  uint64_t Nodes = 0;
  int MinSamples = 0;
  int MaxSamples = 0;
  // Tricks searched ahead in each sample (the rest estimated by a playout);
  // from ExactTricks tricks left on, the search goes to the end of the deal.
  int Depth = 0;
  int ExactTricks = 0;
};

}  // namespace zandivar
