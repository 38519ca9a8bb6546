/*
 * Gathers the captions, notes and page texts of the options dialog as constants that
 * FrmStartup::Build reads while it makes the controls. Texts wrapped in TrNoop are keys and have
 * to go through Tr on their way to a control; the plain ones are used as they stand. The short
 * tables are defined here as inline constants, while the rules and credits are only declared and
 * live in dialog_texts.cpp. Several tables are matched with controls by index, so their order
 * matters as much as their wording.
 */
#pragma once

#include <array>
#include <string>

#include "platform/translation.h"

namespace zandivar {

// Every text the options dialog shows, in one place: the catalogue's keys
// (translation.h), translated where the dialog shows them.
inline constexpr const char* DialogCaption = TrNoop("Zandivar (Freeware)");

// The index is the page number: Build puts caption i on the tab of Frame1[i] and fills the frames
// by fixed numbers, 0 for the decks up to 5 for the options. Moving a caption alone would name the
// wrong page.
inline constexpr std::array<const char*, 6> PageCaptions = {TrNoop("Deck"),    TrNoop("Keys"),
                                                            TrNoop("Rules"),   TrNoop("Credits"),
                                                            TrNoop("Licence"), TrNoop("Options")};

// Option4 is the first deck button and goes with the preview Image2[0]; Option2 below goes with
// Image2[1].
inline constexpr const char* Option4Caption = TrNoop("Standard pattern cards");
inline constexpr const char* Option4Description = TrNoop("French-suited deck (Standard pattern).");
inline constexpr const char* Option2Caption = TrNoop("French pattern cards");
inline constexpr const char* Option2Description = TrNoop("French-suited deck.");

// One wrapped label each, in this order, in a list that scrolls; a longer list needs no more room
// on the page, but KeysLabels must have a place for each entry.
inline constexpr std::array<const char*, 14> KeysLines = {
    TrNoop(
        "To declare a contract (second round): use the menu that will appear on screen, or press "
        "C, D, H or S for clubs, diamonds, hearts or spades."),
    TrNoop("To select cards to discard: left-click on the cards, right-click on them to unselect "
           "them. "
           "Right-click elsewhere to proceed with the discard."),
    TrNoop("To play a card when it is your turn: left-click on the card."),
    TrNoop(
        "Left and Right move the frame across your hand. Enter or Space plays the framed card, or "
        "selects it as a discard; Backspace unselects it."),
    TrNoop("Enter with no card framed confirms the discard (with nothing selected you keep your "
           "hand)."),
    TrNoop("After a deal: click or press any key to go on."),
    TrNoop(
        "Click the SCORES tab or press Tab during play to see the scores; click or press Tab again "
        "to return."),
    TrNoop("Hold L, or the right button on your won tricks, to see the last trick."),
    TrNoop("H frames the card (or the discards) the computer would choose in your place."),
    TrNoop("M switches the sound on and off."),
    TrNoop("F1 shows every key and click over the table; any key hides it."),
    TrNoop("Pressing the key R before playing your first card, orders your cards in hand."),
    TrNoop("Pressing the key P at any time pauses the game. Press again to resume."),
    TrNoop("Use the ESCAPE key to exit the game."),
};

// The rules, a line each ("" between sections): RulesText joins them.
extern const std::array<const char*, 28> RulesLines;
// The rules in the player's language, each line ended by a line feed.
std::string RulesText();
// Ends in a colon because the link stands right below it.
inline constexpr const char* RulesSourceLine = TrNoop(
    "These rules describe the game as Zandivar plays it. Rules of many traditional card games:");
// Serves both as the visible link and as the address handed to OpenInBrowser, so it is the same in
// all languages and has no TrNoop.
inline constexpr const char* RulesLinkAddress = "https://www.pagat.com/";
// Shown in a box when OpenInBrowser reports failure.
inline constexpr const char* LinkMessage =
    TrNoop("Please use your installed Web browser to view this page.");

// The acknowledgements, one label each.
extern const std::array<const char*, 9> CreditLines;

inline constexpr const char* Check3Caption = TrNoop("Slow animation");
inline constexpr const char* Check3NoteText =
    TrNoop("Click for slower and finer card animation (useful in faster machines).");
inline constexpr const char* Check2Caption = TrNoop("Windowed");
inline constexpr const char* SharpTableCaption = TrNoop("Sharp table");
// The hidden controls' captions are never shown: not translated.
inline constexpr const char* Check1Caption = "Use VidMem";
inline constexpr const char* Check4Caption = TrNoop("Sound");
inline constexpr const char* Check5Caption = TrNoop("Show hints on the table");
inline constexpr const char* Check5NoteText = TrNoop(
    "What to do now, the trumps and the tricks on a line at the bottom of the table, and a sign "
    "while the game is paused.");
// Stands in front of the two buttons, on the same line.
inline constexpr const char* OpponentsCaption = TrNoop("Opponents:");
inline constexpr const char* ClassicCaption = TrNoop("Classic");
inline constexpr const char* ExpertCaption = TrNoop("Expert");
inline constexpr const char* OpponentsNoteText = TrNoop(
    "Classic opponents play by fixed rules of thumb; Expert ones think each card through "
    "from what they have seen, and so does the hint.");

// The rule variants: hidden, the last one chosen.
inline constexpr std::array<const char*, 3> VariantCaptions = {"Manni", "Trjamann",
                                                               "Hornafjardarmanni"};
// Entry i describes the variant of VariantCaptions[i]. Build uses both tables without Tr, as their
// controls are hidden.
inline constexpr std::array<const char*, 3> VariantDescriptionTexts = {
    "Game with 12 cards dealt, trump suit rotating, first player may exchange her hand.",
    "Game in 12 hands, with 16 cards dealt, contract selected by first player who may also "
    "exchange up to 4 cards.",
    "Game with 12 cards dealt, contract chosen randomly, each player may exchange a specific "
    "number of cards depending on her turn.",
};

// Captions of the dialog's two buttons; ShowModal tells them apart by response number, so a
// translation cannot affect what they do.
inline constexpr const char* StartCaption = TrNoop("Start");
inline constexpr const char* ExitCaption = TrNoop("Exit");

}  // namespace zandivar
