/*
 * Holds the long texts of the options dialog, the rules and the acknowledgements, as tables of
 * English strings, and joins the rules into one text. TrNoop marks an entry as a catalogue key;
 * the translation comes later from Tr, called by RulesText for the rules and by FrmStartup::Build
 * for the credits. The language is therefore the one in force when the dialog is built, and a text
 * already made does not follow a later change.
 */
#include "dialog/gtk/dialog_texts.h"

namespace zandivar {

// The size is stated here and in the header, and has to match the number of entries. One entry too
// many does not compile, but one too few leaves a null pointer at the end, which RulesText would
// pass to Tr. The header's extern declaration is also what lets other files link to this constant:
// a const at namespace scope is otherwise private to its file.
const std::array<const char*, 28> RulesLines = {
    // TRANSLATORS: the rules page: the headings in capitals, each paragraph one
    // text.
    TrNoop("THE GAME"),
    TrNoop("You play against two computer opponents with one pack of 52 cards. In every suit the "
           "ace is highest, then king, queen, jack and 10 down to 2. A match is twelve deals, and "
           "the dealer changes from deal to deal."),
    "",
    TrNoop("THE DEAL"),
    TrNoop("Each player receives 13 cards, one at a time, and 13 more cards go face down to the "
           "talon, a spare hand that nobody plays."),
    "",
    TrNoop("TRUMPS BY DEAL NUMBER"),
    TrNoop("Deals 1 to 3: before dealing, the top card of the pack is turned up. Its suit is "
           "trumps, and the dealer receives that card as the last card of the deal."),
    TrNoop("Deals 4 to 6: after the deal the dealer names the trump suit. When you deal, click a "
           "suit in the menu that appears on the table."),
    TrNoop("Deals 7 to 9: no trumps."),
    TrNoop("Deals 10 to 12: nullo. There are no trumps, and the aim is to take few tricks."),
    "",
    TrNoop("THE EXCHANGE"),
    TrNoop("Starting with the dealer and going clockwise, each player may discard any number of "
           "cards face down and draws as many from the talon. The exchange ends when every player "
           "has had a turn or the talon is empty."),
    TrNoop("To exchange, left-click the cards you want to discard (right-click a card to keep it "
           "after all), then right-click elsewhere on the table. To keep your hand as it is, "
           "right-click on the table without choosing any card."),
    "",
    TrNoop("PLAYING THE TRICKS"),
    TrNoop("The player on the dealer's left leads to the first trick, and play goes clockwise. You "
           "must follow suit when you can; when you cannot, you may play any card. The highest "
           "trump wins the trick; without a trump in it, the highest card of the suit led wins. "
           "The winner of a trick leads to the next one. Thirteen tricks make a deal."),
    "",
    TrNoop("QUOTAS AND SCORING"),
    TrNoop(
        "Each player must take a quota of tricks: the first player (on the dealer's left) 4, the "
        "next player 3 and the dealer 6. In nullo deals the quotas are 4 for the first player, 6 "
        "for the next player and 3 for the dealer. The quotas add up to the thirteen tricks."),
    TrNoop("After a deal every player scores one point for each trick taken above the quota and "
           "loses one point for each trick short of it. In nullo deals it is the other way round: "
           "each trick fewer than the quota gains a point and each trick more loses one. The "
           "scores of a deal always add up to zero."),
    "",
    TrNoop("NULLO"),
    TrNoop("In the last three deals nobody wants tricks: a player who takes fewer than the quota "
           "scores the difference, and one who takes more loses it."),
    "",
    TrNoop("END OF THE MATCH"),
    TrNoop("The score sheet appears after every deal; click to go on. After the twelfth deal you "
           "win the match unless one of your opponents has a higher total than you. A tie for the "
           "best total counts as your win."),
};

// Translates the entries in table order and joins them, so the order of RulesLines is the order on
// the page. A paragraph stays one long line, which the text view on the rules page wraps to its
// width.
std::string RulesText() {
  std::string text;
  // Tr's result becomes a std::string first, because two plain character pointers cannot be joined
  // with +.
  for (const char* line : RulesLines) text += std::string(Tr(line)) + "\n";
  return text;
}

// These are not joined like the rules: Build puts entry i into its own wrapped label,
// CreditLabels[i]. Its loop runs to CreditLines.size(), so a tenth entry needs the size raised
// here and in the header, and room for ten in CreditLabels.
const std::array<const char*, 9> CreditLines = {
    TrNoop("Zandivar is free software under the GNU General Public License, version 3 or later."),
    TrNoop("Card faces: the \"anglo\" (standard pattern) and \"paris\" (French pattern) themes of "
           "gnome-cards-data, the card art of the AisleRiot solitaire games; GPL 3 or later."),
    TrNoop("Window, drawing, keyboard, mouse and sound: SDL2 (zlib licence)."),
    TrNoop("Pictures: SDL2_image. Font rendering: SDL2_ttf (both zlib licence)."),
    TrNoop("This dialog: GTK 3 (GNU LGPL 2 or later)."),
    TrNoop("Card art drawn from the themes with librsvg (GNU LGPL 2 or later)."),
    TrNoop("Handwriting: the Humor Sans font by Michael Ciuffo (SIL Open Font License 1.1)."),
    TrNoop("Clock digits: the DSEG7 font by keshikan (SIL Open Font License 1.1)."),
    TrNoop(
        "Titles and signs: Linux Libertine by Philipp H. Poll (GPL 2 or later with font exception, "
        "or SIL Open Font License 1.1); suit symbols, and the letters and accents the other fonts "
        "lack: DejaVu Sans (Bitstream Vera licence)."),
};

}  // namespace zandivar
