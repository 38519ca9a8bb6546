#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "state/game.h"

namespace zandivar {

// A table position written as one line of "key: values" parts separated by ';',
// for example "seat: 2; hand: AS KS 7H; trumps: H; table: 5D; void: 0H".
// Cards are written as on their face files: rank A 2..10 J Q K, suit C D H S.
//
//   seat: N           the deciding seat, ActivePlayer (default 1)
//   hand: cards       the deciding seat's hand (Card array and held-card list)
//   handN: cards      seat N's hand ("human" for seat 0)
//   trumps: C|H|D|S   that suit is trumps; "none" no trumps; "nullo" nullo
//   table: cards      TrickCards in the order played
//   wonN: cards       WonPileN
//   discards: cards   the deciding seat's own exchange discards
//   discardsN: cards  seat N's own exchange discards
//   pile: cards       DiscardPile
//   void: NS ...      seat N is known to be out of suit S
//   used: k ...       contract codes the deciding seat has already named
//   deckpos: N        DeckPos (default 39)
//
// Defaults: HandSize 13, no trumps (Contract 4), every seat may hold every suit.
class Position {
 public:
  explicit Position(std::string_view text);
  Position(const Position&) = delete;
  Position& operator=(const Position&) = delete;

  HeadlessPlatform sys{1};
  Game g{sys};

  // The deciding seat's working hand, as the choices build it.
  Hand hand{};
  int count = 0;

  // CardIndex of a card written like "10H".
  int Id(std::string_view name) const;
  // Position of the card in the working hand, -1 if absent.
  int At(std::string_view name) const;
  // Face text of a CardIndex ("10H").
  std::string Name(int cardIndex) const;
  std::vector<std::string> Names(const std::vector<int>& ids) const;
};

}  // namespace zandivar
