#pragma once

#include <array>
#include <string>

#include "image.h"

namespace mkassets {

// One deck cut from a card theme sheet: faces by CardIndex (4 x rank + suit,
// suits in the order clubs, diamonds, hearts, spades) and the back.
struct Deck {
  std::array<Image, 52> Faces;
  Image Back;
};

// Renders the SVG sheet (13 columns x 5 rows) at 13 x width by 5 x height
// pixels and cuts the cells. Returns false and sets error on failure.
bool RenderDeck(const std::string& svgPath, int width, int height, Deck& deck, std::string& error);

// The face file name of a CardIndex, such as "AC.BMP" or "10S.BMP".
std::string CardFileName(int cardIndex);

}  // namespace mkassets
