#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/surface.h"
#include "state/game.h"

namespace zandivar {

// Places a whole picture on the back buffer at (x, y); a picture that is not
// loaded draws nothing. keyFlag -1 uses the picture's colour key.
void PlacePicture(Game& g, const std::unique_ptr<Surface>& picture, int x, int y, int keyFlag = -1);

// Entry i of a picture list, or null when i is outside it.
template <size_t N>
const std::unique_ptr<Surface>& PictureAt(const std::array<std::unique_ptr<Surface>, N>& list,
                                          int i) {
  static const std::unique_ptr<Surface> none;
  return (i >= 0 && static_cast<size_t>(i) < N) ? list[static_cast<size_t>(i)] : none;
}

// A card's picture as it lies on the table: its face or its back.
void PlaceCardPicture(Game& g, const Card& card, bool faceUp);

}  // namespace zandivar
