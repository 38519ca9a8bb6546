#pragma once

#include <string>

#include "cards.h"
#include "image.h"

namespace mkassets {

struct FontFiles {
  std::string Hand;     // handwriting face
  std::string Digit;    // seven-segment face
  std::string Display;  // display face
  std::string Serif;    // bold serif for signs and titles
  std::string Symbols;  // a face with the four suit symbols
};

// The colour the cards' and signs' soft edges are blended towards: the cloth.
Rgba BaizeMatte();

Image DrawBackground(int w, int h, uint64_t seed);
// The score sheet; its leftmost kScoreTabWidth columns hold an index tab.
inline constexpr int kScoreTabWidth = 20;
Image DrawScorePage(const FontFiles& fonts);
Image DrawLineHorz();
Image DrawMouse();
// suit: 0 clubs, 1 hearts, 2 diamonds, 3 spades (the contract order).
Image DrawContractSign(const FontFiles& fonts, int suit);
Image DrawHighlightFrame(int w, int h);
Image DrawBanner(const FontFiles& fonts);
Image DrawPreview(const Deck& deck);

}  // namespace mkassets
