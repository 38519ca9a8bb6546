#pragma once

#include <array>
#include <string_view>

namespace zandivar {

// Every text the options dialog shows, in one place.
inline constexpr std::string_view DialogCaption = "Zandivar (Freeware)";

inline constexpr std::array<std::string_view, 6> PageCaptions = {"Deck",    "Keys",    "Rules",
                                                                 "Credits", "Licence", "Options"};

inline constexpr std::string_view Option4Caption = "Standard pattern cards";
inline constexpr std::string_view Option4Description = "French-suited deck (Standard pattern).";
inline constexpr std::string_view Option2Caption = "French pattern cards";
inline constexpr std::string_view Option2Description = "French-suited deck.";

inline constexpr std::array<std::string_view, 14> KeysLines = {
    "To declare a contract (second round): use the menu that will appear on screen, or press "
    "C, D, H or S for clubs, diamonds, hearts or spades.",
    "To select cards to discard: left-click on the cards, right-click on them to unselect them. "
    "Right-click elsewhere to proceed with the discard.",
    "To play a card when it is your turn: left-click on the card.",
    "Left and Right move the frame across your hand. Enter or Space plays the framed card, or "
    "selects it as a discard; Backspace unselects it.",
    "Enter with no card framed confirms the discard (with nothing selected you keep your hand).",
    "After a deal: click or press any key to go on.",
    "Click the SCORES tab or press Tab during play to see the scores; click or press Tab again "
    "to return.",
    "Hold L, or the right button on your won tricks, to see the last trick.",
    "H frames the card (or the discards) the computer would choose in your place.",
    "M switches the sound on and off.",
    "F1 shows every key and click over the table; any key hides it.",
    "Pressing the key R before playing your first card, orders your cards in hand.",
    "Pressing the key P at any time pauses the game. Press again to resume.",
    "Use the ESCAPE key to exit the game.",
};

extern const std::string_view RulesText;
inline constexpr std::string_view RulesSourceLine =
    "These rules describe the game as Zandivar plays it. Rules of many traditional card games:";
inline constexpr std::string_view RulesLinkAddress = "https://www.pagat.com/";
inline constexpr std::string_view LinkMessage =
    "Please use your installed Web browser to view this page.";

// The acknowledgements, one label each.
extern const std::array<std::string_view, 9> CreditLines;

inline constexpr std::string_view Check3Caption = "Slow animation";
inline constexpr std::string_view Check3NoteText =
    "Click for slower and finer card animation (useful in faster machines).";
inline constexpr std::string_view Check2Caption = "Windowed";
inline constexpr std::string_view SharpTableCaption = "Sharp table";
inline constexpr std::string_view Check1Caption = "Use VidMem";
inline constexpr std::string_view Check4Caption = "Sound";
inline constexpr std::string_view Check5Caption = "Show hints on the table";
inline constexpr std::string_view Check5NoteText =
    "What to do now, the trumps and the tricks on a line at the bottom of the table, and a sign "
    "while the game is paused.";
inline constexpr std::string_view OpponentsCaption = "Opponents:";
inline constexpr std::string_view ClassicCaption = "Classic";
inline constexpr std::string_view ExpertCaption = "Expert";
inline constexpr std::string_view OpponentsNoteText =
    "Classic opponents play by fixed rules of thumb; Expert ones think each card through "
    "from what they have seen, and so does the hint.";

// The rule variants: hidden, the last one chosen.
inline constexpr std::array<std::string_view, 3> VariantCaptions = {"Manni", "Trjamann",
                                                                    "Hornafjardarmanni"};
inline constexpr std::array<std::string_view, 3> VariantDescriptionTexts = {
    "Game with 12 cards dealt, trump suit rotating, first player may exchange her hand.",
    "Game in 12 hands, with 16 cards dealt, contract selected by first player who may also "
    "exchange up to 4 cards.",
    "Game with 12 cards dealt, contract chosen randomly, each player may exchange a specific "
    "number of cards depending on her turn.",
};

inline constexpr std::string_view StartCaption = "Start";
inline constexpr std::string_view ExitCaption = "Exit";

}  // namespace zandivar
