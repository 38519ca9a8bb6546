#pragma once

#include <string>
#include <vector>

#include "sim/strength_study.h"

namespace zandivar {

// The study's table, in Markdown, from its matches in any order (the shards'
// lines put together): for each line-up the mean deal score of each seat, the
// human's seat's mean match total and how often it won the match; then the two
// comparisons on the same deals against their targets: an Expert instead of a
// Classic human's seat (its deal score, target +0.5 a deal) and Expert instead
// of Classic opponents (the Classic human's match wins, target a cut of a
// quarter). Every figure has its 95 % confidence interval (normal approximation);
// the comparisons pair each seed's matches. Seeds without all three line-ups
// are left out of the comparisons.
std::string StudyTable(const std::vector<StudyMatch>& matches);

}  // namespace zandivar
