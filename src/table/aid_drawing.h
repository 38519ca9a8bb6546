#pragma once

#include "platform/translation.h"
#include "state/game.h"

namespace zandivar {

// "PAUSED" on a dark panel in the middle of the table, over the last frame.
void DrawPauseSign(Game& g);
// The last completed trick, face up where it was played, over the table,
// named "Last trick" above it.
void DrawLastTrick(Game& g);
// A gold frame around what shows of each of the human's cards the hint points
// at (its strip, where later cards cover the rest), so each reads apart.
void DrawHintFrames(Game& g);
// A white frame of the same kind around the card the keyboard's Enter acts on
// (KeyFrame); a hint on the same card is framed inside it.
void DrawKeyFrame(Game& g);
// What shows of a card of the human's hand: its strip up to the next card
// lying over it, its whole face when none does.
Rect VisibleStrip(const Game& g, int entry);
// The scores so far on the score page, the table hidden, with how to return.
void DrawRunningScores(Game& g);
// A panel over the table naming every key and click.
void DrawKeysPanel(Game& g);

// Where the texts over the table lie (FontDeluxe): the pause sign's word, the
// last trick's name, a line of the keys panel.
Rect PauseTextRect(const Game& g);
Rect LastTrickLabelRect(const Game& g);
Rect KeysPanelLineRect(const Game& g, size_t line);

// The texts are the catalogue's keys (translation.h): Tr gives them in the
// player's language where they are drawn.
// TRANSLATORS: the pause sign: 10 characters at most.
inline constexpr const char* kPauseText = TrNoop("PAUSED");
// TRANSLATORS: over the last trick's cards, between the opponents' hands: 13
// characters at most.
inline constexpr const char* kLastTrickText = TrNoop("Last trick");
// The hint's and the keyboard's frames are this wide.
inline constexpr int kAidFrameEdge = 3;
// TRANSLATORS: under the scores page (Tab): 37 characters at most; Tab is the
// key.
inline constexpr const char* kScoresReturnText = TrNoop("Click or press Tab to return");
inline constexpr int kScoresReturnX = 162, kScoresReturnY = 536;
// The panel of keys, one line each.
inline constexpr const char* kKeysPanelLines[] = {
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    // The keys keep their names (Tab, Enter, Space, Backspace, Escape, F11,
    // Alt+Enter, the letters C D H S H L M R P); SCORES is the word on the
    // score page's tab.
    TrNoop("Left-click a card: play or select it"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("Right-click a card: unselect it"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("Right-click the table: exchange"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("  (nothing selected: keep your hand)"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("Left, Right: move the frame"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("Enter, Space: play or select it"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("Backspace: unselect the framed card"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("Enter, none framed: exchange"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("Menu: click a suit, or C D H S"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("After a deal: click or any key"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("SCORES tab or Tab: the scores"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("H hint  L last trick  M sound"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("R sort  P pause  Escape leave"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("F11, Alt+Enter: full screen or window"),
    // TRANSLATORS: a line of the panel of keys (F1): 40 characters at most.
    TrNoop("Press a key to return"),
};
inline constexpr int kKeysPanelX = 40, kKeysPanelY = 40, kKeysPanelWidth = 720,
                     kKeysPanelHeight = 480, kKeysLineStep = 29;
// The pause sign's panel on the table.
inline constexpr int kPausePanelX = 310, kPausePanelY = 270, kPausePanelWidth = 180,
                     kPausePanelHeight = 60;

}  // namespace zandivar
