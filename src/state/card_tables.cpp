/*
 * Fills the card tables of the store and picks the opponents' names. The face file names are the
 * source: SetCardFileNames writes them by card index, and BuildCardTables then reads rank and suit
 * back out of their letters, so it has to run after them.
 */
#include "state/card_tables.h"

namespace zandivar {

const std::array<std::string, 30> OpponentNames = {
    "Mia ", "Ian ", "Bob ", "Jim ", "Jack", "John", "Rick", "Tom ", "Leo ", "Liz ",
    "Mary", "Mike", "Sean", "Elsa", "Anne", "Nick", "Ted ", "Bill", "Gary", "Kate",
    "Pete", "Tim ", "Lena", "Greg", "Jill", "Dan ", "Stef", " Ed ", "Luke", "Gas "};

void SetCardFileNames(Game& g) {
  static const char* const kSuitFiles[4] = {"C.BMP", "D.BMP", "H.BMP", "S.BMP"};
  // Aces take indexes 0 to 3, and n = 8 with s = 1 puts "10D.BMP" at 37, just before the jacks at
  // 40.
  for (int n = 0; n <= 8; ++n)
    for (int s = 0; s < 4; ++s)
      g.CardFileNames[4 * n + 4 + s] = std::to_string(n + 2) + kSuitFiles[s];
  static const char* const kFaces[3] = {"J", "Q", "K"};
  for (int s = 0; s < 4; ++s) {
    g.CardFileNames[s] = std::string("A") + kSuitFiles[s];
    for (int f = 0; f < 3; ++f)
      g.CardFileNames[40 + 4 * f + s] = std::string(kFaces[f]) + kSuitFiles[s];
  }
  // In the order of the contract codes, hearts before diamonds, unlike the suit files above.
  static const char* const kContractImages[6] = {"CON_Clubs.bmp",    "CON_Hearts.bmp",
                                                 "CON_Diamonds.bmp", "CON_Spades.bmp",
                                                 "CON_NoTrumps.bmp", "CON_Mizerka.bmp"};
  for (int k = 0; k < 6; ++k) g.SignFileNames[k] = g.MenuFileNames[k] = kContractImages[k];
  BuildCardTables(g);
}

namespace {

int RankFromChar(char c) {
  switch (c) {
    case 'J':
      return 11;
    case 'Q':
      return 12;
    case 'K':
      return 13;
    case 'A':
      return 1;
    case '1':
      return 10;
    default:
      return c - '0';
  }
}

// Other characters must leave suit alone, as both name[1] and name[2] are tried: in "10D.BMP" the
// '0' changes nothing and 'D' sets 2, while in "AC.BMP" the '.' keeps the 0 from 'C'.
void SuitFromChar(char c, int& suit) {
  switch (c) {
    case 'D':
      suit = 2;
      break;
    case 'S':
      suit = 3;
      break;
    case 'C':
      suit = 0;
      break;
    case 'H':
      suit = 1;
      break;
    default:
      break;
  }
}

}  // namespace

void BuildCardTables(Game& g) {
  for (int c = 0; c < 52; ++c) {
    const std::string& name = g.CardFileNames[c];
    if (name.size() < 3) continue;
    g.CardRank[c] = RankFromChar(name[0]);
    SuitFromChar(name[1], g.CardSuit[c]);
    SuitFromChar(name[2], g.CardSuit[c]);
  }
  g.RankOrder[1] = 12;
  // Runs from the king, 13, at 11 down to the two at 0; the ace, rank 1, stands above them at 12.
  for (int i = 0; i <= 11; ++i) g.RankOrder[13 - i] = 11 - i;
}

void PickOpponentNames(Game& g) {
  const int a = RandomWhole(g, 30);
  int b = RandomWhole(g, 30);
  while (b == a) b = RandomWhole(g, 30);
  g.OpponentNameA = OpponentNames[a];
  g.OpponentNameB = OpponentNames[b];
}

}  // namespace zandivar
