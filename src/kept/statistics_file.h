#pragma once

#include "kept/kept_file.h"
#include "kept/statistics.h"

namespace zandivar {

// statistics.ini: the match counts, totals, runs and each kind of deal, against
// Classic opponents and apart against Expert ones. A group that does not agree
// with itself is reset alone, and what was good is written back at once (the
// file as found kept as bad).
Statistics ReadStatisticsFile(KeptFile& file);
// Reads the file again, applies the change and writes it back; keys the game
// does not know stay as they were.
void ChangeStatisticsFile(KeptFile& file, const StatisticsChange& change);

}  // namespace zandivar
