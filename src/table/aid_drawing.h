#pragma once

#include "state/game.h"

namespace zandivar {

// "PAUSED" on a dark panel in the middle of the table, over the last frame.
void DrawPauseSign(Game& g);
// The last completed trick, face up where it was played, over the table.
void DrawLastTrick(Game& g);
// A gold frame around each of the human's cards the hint points at.
void DrawHintFrames(Game& g);

// A light frame around the card the keyboard's Enter acts on (KeyFrame).
void DrawKeyFrame(Game& g);
// The scores so far on the score page, the table hidden, with how to return.
void DrawRunningScores(Game& g);
// A panel over the table naming every key and click.
void DrawKeysPanel(Game& g);

inline constexpr const char* kPauseText = "PAUSED";
inline constexpr int kKeyFrameRise = 12;
inline constexpr const char* kScoresReturnText = "Click or press Tab to return";
inline constexpr int kScoresReturnX = 162, kScoresReturnY = 536;
// The panel of keys, one line each.
inline constexpr const char* kKeysPanelLines[] = {
    "Left-click a card: play or select it", "Right-click a card: unselect it",
    "Right-click the table: exchange",      "  (nothing selected: keep your hand)",
    "Left, Right: move the frame",          "Enter, Space: play or select it",
    "Backspace: unselect the framed card",  "Enter, none framed: exchange",
    "Menu: click a suit, or C D H S",       "After a deal: click or any key",
    "SCORES tab or Tab: the scores",        "H hint  L last trick  M sound",
    "R sort  P pause  Escape leave",        "Press a key to return",
};
inline constexpr int kKeysPanelX = 40, kKeysPanelY = 60, kKeysPanelWidth = 720,
                     kKeysPanelHeight = 440, kKeysLineStep = 29;
// The pause sign's panel on the table.
inline constexpr int kPausePanelX = 310, kPausePanelY = 270, kPausePanelWidth = 180,
                     kPausePanelHeight = 60;

}  // namespace zandivar
