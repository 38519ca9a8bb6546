#include "table/draw_table.h"

#include <algorithm>
#include <cstdio>

#include "platform/rounding.h"
#include "state/state_names.h"
#include "table/card_layer.h"
#include "table/draw_picture.h"
#include "table/status_line.h"

namespace zandivar {

namespace {

// A won pile shows only its last eleven cards, all face down; they lie within a
// few pixels of one place, so the look of the pile hardly changes.
void DrawWonPile(Game& g, const WonPile& pile, int count) {
  const int last = std::min(count, static_cast<int>(pile.size()));
  CardLayer layer(g);
  for (int i = std::max(0, last - 11); i < last; ++i) {
    const Card& c = pile[static_cast<size_t>(i)];
    if (c.InUse) layer.Add(c, false);
  }
}

// Deck[DeckLastIndex]: the trump card turned up in deals 1 to 3 (face up, half
// under the deck) or, once the talon is in the deck, its thirteenth card. That
// one keeps its back so no talon face shows at the edges of the stack.
void DrawLastDeckEntry(Game& g) {
  if (g.DeckLastIndex < 0 || g.DeckLastIndex >= static_cast<int>(g.Deck.size())) return;
  const Card& c = g.Deck[static_cast<size_t>(g.DeckLastIndex)];
  if (c.Moving) {
    PlaceCardPicture(g, c, g.ActivePlayer == 0 || g.DeckPos < g.DeckLastIndex);
  } else if (c.InUse) {
    PlaceCardPicture(g, c, c.FaceUp);
  }
}

void DrawHand(Game& g, const Hand& hand, bool withFrames) {
  CardLayer layer(g);
  for (const Card& c : hand)
    if (c.InUse) layer.Add(c, c.FaceUp, withFrames && c.Selected);
}

// The cards of a pile, from the bottom up.
template <size_t N>
void DrawPile(Game& g, const std::array<Card, N>& pile, int count) {
  CardLayer layer(g);
  for (int i = 0; i < std::min(count, static_cast<int>(N)); ++i)
    layer.AddInUse(pile[static_cast<size_t>(i)]);
}

void DrawHands(Game& g) {
  DrawHand(g, g.HandTwo, false);
  DrawHand(g, g.HandOne, false);
  DrawHand(g, g.HandHuman, true);
}

void DrawContractSigns(Game& g) {
  for (size_t s = 0; s <= 3 && s < g.SeatBanners.size(); ++s) {
    const SeatBanner& b = g.SeatBanners[s];
    if (b.Shown)
      PlacePicture(g, PictureAt(g.SignImages, b.Image), RoundHalfEven(b.XPos),
                   RoundHalfEven(b.YPos));
  }
}

void DrawContractMenu(Game& g) {
  if (!g.ContractMenuOpen) return;
  for (int k = 0; k <= 5; ++k) {
    const MenuButton& b = g.MenuButtons[static_cast<size_t>(k)];
    if (b.Shown) PlacePicture(g, PictureAt(g.MenuImages, k), b.XPos, b.YPos);
  }
}

// At most eight cards: from the deepest shown down to the one just taken, so the
// next card to deal and the card in flight from the deck lie on top.
void DrawDeckStack(Game& g) {
  const int p = g.DeckPos;
  const int lowest = p > 0 ? p - 1 : 0;
  const int highest = p > g.DeckCardsLess7 ? g.DeckLastIndex : (p == 0 ? 7 : p + 6);
  const int top = static_cast<int>(g.Deck.size()) - 1;
  CardLayer layer(g);
  for (int i = std::min(highest, top); i >= std::max(lowest, 0); --i)
    layer.AddInUse(g.Deck[static_cast<size_t>(i)]);
}

}  // namespace

// The end of a deal: the background hides the table, the score page goes over it.
void DrawScoreSheet(Game& g) {
  PlacePicture(g, g.Background, 0, 0, 0);
  PlacePicture(g, g.ScorePage, g.ScoreSheetX, g.ScoreSheetY);
  PlacePicture(g, g.LineHorz1, g.ScoreTextX - 50, g.ScoreTextY + 23);
  // The lower rule's y comes from ScoreTextX: it lies just above the totals row.
  PlacePicture(g, g.LineHorz2, g.ScoreTextX - 50, g.ScoreTextX + 157);
  DrawScoreText(g);
}

namespace {

void WriteText(Game& g, BitmapFont* font, int x, int y, const std::string& text) {
  if (!font) return;
  font->XPos = static_cast<float>(x);
  font->YPos = static_cast<float>(y);
  font->DrawText(g.Sys->BackBuffer(), text, -1);
}

}  // namespace

std::string ClockText(const LocalTime& t) {
  const int hour = ((t.Hour % 24) + 24) % 24;
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d %s", twelve, ((t.Minute % 60) + 60) % 60,
                hour < 12 ? "AM" : "PM");
  return text;
}

void DrawBackground(Game& g) {
  PlacePicture(g, g.Background, 0, 0, 0);
}

void DrawScorePageTab(Game& g) {
  PlacePicture(g, g.ScorePage, 780, 5);
}

void DrawCursor(Game& g) {
  if (g.MouseImage) g.Sys->DrawMouseCursor(*g.MouseImage, 16, 16, 32, 32, -1);
}

void DrawTable(Game& g) {
  DrawStatusLine(g);  // under every card
  DrawPile(g, g.DiscardPile, g.DiscardCount);
  DrawPile(g, g.Talon, g.TalonCount);
  DrawWonPile(g, g.WonPile0, g.WonCount0);
  DrawWonPile(g, g.WonPile1, g.WonCount1);
  DrawWonPile(g, g.WonPile2, g.WonCount2);
  DrawLastDeckEntry(g);
  DrawPile(g, g.TrickCards, g.TrickCount);
  DrawHands(g);
  DrawContractSigns(g);
  DrawContractMenu(g);
  DrawDeckStack(g);
  if (g.GameState == kStateEndOfMatch) {
    DrawScoreSheet(g);
    DrawStatusLine(g);
  }
  DrawClockAndMark(g);
}

void DrawClockAndMark(Game& g) {
  WriteText(g, g.FontDigit.get(), g.ClockX, g.ClockY, ClockText(g.Sys->Now()));
  WriteText(g, g.FontDeluxe.get(), 5, g.ClockY, kMarkText);
}

}  // namespace zandivar
