#pragma once

#include <cstdint>

namespace zandivar {

// Left/Top inclusive, Right/Bottom one past the last pixel.
struct Rect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  bool operator==(const Rect&) const = default;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
};

// As a source rectangle: the whole source surface.
inline constexpr Rect EmptyRect{};

}  // namespace zandivar
