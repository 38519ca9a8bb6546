#pragma once

// How sharp a picture looks, as scripts/measure reports it: of the steps in
// luminance (0 to 255) between horizontal neighbours that are over 40, the
// share that are over 120. A stretched picture spreads each edge over a few
// softer steps and scores near 0; a sharp edge is one steep step.

#include <cmath>
#include <vector>

namespace zandivar {

inline double SteepStepShare(const std::vector<std::vector<double>>& luma) {
  long visible = 0, steep = 0;
  for (const std::vector<double>& row : luma)
    for (size_t x = 1; x < row.size(); ++x) {
      const double step = std::fabs(row[x] - row[x - 1]);
      visible += step > 40;
      steep += step > 120;
    }
  return visible ? static_cast<double>(steep) / static_cast<double>(visible) : 0;
}

}  // namespace zandivar
