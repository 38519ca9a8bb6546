#pragma once

#include "kept/kept_file.h"
#include "kept/statistics.h"

namespace zandivar {

// statistics.ini: the match counts, totals, runs and each kind of deal, against
// Classic opponents and apart against Expert ones.
Statistics ReadStatisticsFile(KeptFile& file);
void WriteStatisticsFile(KeptFile& file, const Statistics& statistics);

}  // namespace zandivar
