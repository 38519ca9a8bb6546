#pragma once

#include <cmath>
#include <cstdint>

namespace zandivar {

// Nearest whole number, halves to the even neighbour (12.5 -> 12, 437.5 -> 438).
inline int32_t RoundHalfEven(double v) {
  return static_cast<int32_t>(std::nearbyint(v));  // default FE_TONEAREST
}

// Whole part (towards minus infinity), as used for random whole numbers.
inline int32_t WholePart(double v) {
  return static_cast<int32_t>(std::floor(v));
}

}  // namespace zandivar
