#pragma once

#include <string>

#include "cards.h"
#include "catalogue.h"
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

// The table pictures take the render scale k: a w x h picture is drawn at
// k w x k h pixels, every length of its drawing k times as long.
Image DrawBackground(int w, int h, uint64_t seed, int k = 1);
// The score sheet; its leftmost kScoreTabWidth columns hold an index tab. The
// pictures that show words take them from words (an empty catalogue: English).
inline constexpr int kScoreTabWidth = 20;
Image DrawScorePage(const FontFiles& fonts, const Catalogue& words, int k = 1);
Image DrawLineHorz(int k = 1);
Image DrawMouse(int k = 1);
// suit: 0 clubs, 1 hearts, 2 diamonds, 3 spades (the contract order).
Image DrawContractSign(const FontFiles& fonts, int suit, int k = 1);
Image DrawHighlightFrame(int w, int h, int k = 1);
Image DrawBanner(const FontFiles& fonts, const Catalogue& words);
// False, with error set, when a word of words is too long for its place in
// the pictures above: a translation that must be shortened.
bool WordsFit(const FontFiles& fonts, const Catalogue& words, std::string& error);
Image DrawPreview(const Deck& deck);

}  // namespace mkassets
