/*
 * Turns the one-line text of a test position into a filled game state. The constructor sets the
 * defaults, splits the text into key and value parts, reads the seat, then lets each part write
 * its cards or numbers into the game in the order written. The deciding seat's working hand is
 * copied out last, so it reflects whatever hand the parts left there. Malformed text throws, so
 * that a mistyped position stops the test.
 */
#include "position_fixture.h"

#include <sstream>
#include <stdexcept>

#include "state/card_tables.h"
#include "support/card_names.h"

namespace zandivar {
namespace {

// Strips spaces only, from both ends. Text of nothing but spaces gives an empty string, which the
// constructor skips as an empty part.
std::string Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return "";
  const size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// These codes index SuitHeld and serve as Contract and TrumpSuit, so hearts come before diamonds
// here: "D" gives 2.
int SuitCode(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'H':
      return 1;
    case 'D':
      return 2;
    case 'S':
      return 3;
  }
  throw std::invalid_argument(std::string("unknown suit letter ") + letter);
}

}  // namespace

int Position::Id(std::string_view name) const {
  return CardId(name);
}

// The search stops at count because entries past it read as CardIndex 0, the ace of clubs, and
// would be taken for a held AC.
int Position::At(std::string_view name) const {
  const int id = Id(name);
  for (int i = 0; i < count; ++i) {
    if (hand[i].CardIndex == id) return i;
  }
  return -1;
}

// Drops the last four characters of the card's file name, so a name of seven characters leaves
// three, as in "10H". An index outside 0..51 gives "none" instead of reading past the table.
std::string Position::Name(int cardIndex) const {
  if (cardIndex < 0 || cardIndex > 51) return "none";
  const std::string& file = g.CardFileNames[cardIndex];
  return file.substr(0, file.size() - 4);
}

std::vector<std::string> Position::Names(const std::vector<int>& ids) const {
  std::vector<std::string> out;
  for (int id : ids) out.push_back(Name(id));
  return out;
}

Position::Position(std::string_view text) {
  SetCardFileNames(g);
  g.HandSize = 13;
  g.ActivePlayer = 1;
  g.Contract = 4;
  g.TrumpSuit = 4;
  g.DeckPos = 39;
  for (PlayerRecord& p : g.Players) {
    for (bool& held : p.SuitHeld) held = true;
  }

  std::vector<std::pair<std::string, std::string>> parts;
  size_t start = 0;
  // The bound is inclusive so that empty text or a closing ';' yields one empty part, which is
  // skipped. The last part sets start to text.size() + 1, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string part = Trim(text.substr(start, end - start));
    start = end + 1;
    if (part.empty()) continue;
    const size_t colon = part.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("missing ':' in " + part);
    parts.emplace_back(Trim(part.substr(0, colon)), Trim(part.substr(colon + 1)));
  }
  // The seat first: other parts refer to it.
  for (const auto& [key, value] : parts) {
    if (key == "seat") g.ActivePlayer = std::stoi(value);
  }
  const int seat = g.ActivePlayer;

  auto ids = [&](const std::string& value) {
    std::vector<int> out;
    for (const std::string& w : Words(value)) out.push_back(Id(w));
    return out;
  };
  auto fillPile = [](auto& pile, int& pileCount, const std::vector<int>& cards) {
    pileCount = static_cast<int>(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
      pile[i].CardIndex = cards[i];
      pile[i].InUse = true;
    }
  };
  // A hand is kept both as cards and as a list of dealt ids, and the two must agree entry for
  // entry. Clearing the cards first keeps nothing of an earlier, longer hand for the same seat.
  auto fillHand = [&](int s, const std::vector<int>& cards) {
    Hand& h = g.HandOf(s);
    h = Hand{};
    fillPile(h, g.HandCountOf(s), cards);
    for (size_t i = 0; i < cards.size(); ++i) g.DealtIdsOf(s)[i] = cards[i];
  };
  auto fillDiscards = [&](int s, const std::vector<int>& cards) {
    PlayerRecord& p = g.Players[s];
    p.OwnDiscardCount = static_cast<int>(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) p.OwnDiscards[i] = cards[i];
  };

  for (const auto& [key, value] : parts) {
    if (key == "seat") {
      continue;
    } else if (key == "hand") {
      fillHand(seat, ids(value));
    } else if (key == "human") {
      fillHand(0, ids(value));
    } else if (key.size() == 5 && key.starts_with("hand")) {
      // The length test guarantees that key[4] exists and limits the seat to one digit: "hand2"
      // fills seat 2.
      fillHand(key[4] - '0', ids(value));
    } else if (key == "trumps") {
      if (value == "none") {
        g.Contract = 4, g.TrumpSuit = 4;
      } else if (value == "nullo") {
        // Nullo and no trumps share TrumpSuit 4, so only Contract, 5 against 4, tells them apart.
        g.Contract = 5, g.TrumpSuit = 4;
      } else {
        g.Contract = g.TrumpSuit = SuitCode(value.at(0));
      }
    } else if (key == "table") {
      const std::vector<int> cards = ids(value);
      fillPile(g.TrickCards, g.TrickCount, cards);
      g.TrickIdCount = g.TrickCount;
      for (size_t i = 0; i < cards.size(); ++i) g.TrickIds[i] = cards[i];
    } else if (key.size() == 4 && key.starts_with("won")) {
      const int s = key[3] - '0';
      const std::vector<int> cards = ids(value);
      fillPile(g.WonPileOf(s), g.WonCountOf(s), cards);
      g.WonIdCountOf(s) = static_cast<int>(cards.size());
      for (size_t i = 0; i < cards.size(); ++i) g.WonIdsOf(s)[i] = cards[i];
    } else if (key == "discards") {
      fillDiscards(seat, ids(value));
    } else if (key.size() == 9 && key.starts_with("discards")) {
      fillDiscards(key[8] - '0', ids(value));
    } else if (key == "pile") {
      fillPile(g.DiscardPile, g.DiscardCount, ids(value));
    } else if (key == "void") {
      // Each word is a seat digit and a suit letter: "2S" clears SuitHeld[3] of seat 2. A shorter
      // word makes at() throw.
      for (const std::string& w : Words(value))
        g.Players[w.at(0) - '0'].SuitHeld[SuitCode(w.at(1))] = false;
    } else if (key == "used") {
      for (const std::string& w : Words(value)) g.Players[seat].ContractUsed[std::stoi(w)] = true;
    } else if (key == "deckpos") {
      g.DeckPos = std::stoi(value);
    } else {
      throw std::invalid_argument("unknown key " + key);
    }
  }

  // Built from the dealt ids once every part is applied. Only CardIndex is filled in, so code
  // using this hand must go by count.
  count = g.HandCountOf(seat);
  for (int i = 0; i < count; ++i) hand[i].CardIndex = g.DealtIdsOf(seat)[i];
}

}  // namespace zandivar
