#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/startup_dialog.h"

namespace zandivar {

// The messages between the game and the dialog's process, on a stream socket.
// The game opens with 'M' (the dialog) or 'B' (boxes alone); after 'M' comes
// whether the dialog was prepared and, if so, the settings as text, the match
// to resume and the statistics. The child answers the dialog with 'S', whether
// Resume was pressed, whether the statistics were reset and the settings as
// text; with 'X' (left) and whether the statistics were reset; or with 'N' (no
// dialog). A child for boxes alone starts with 'R' or 'N'. The game then sends
// 'E' and the text, or 'C' to close; each is answered with 'K', a close once
// the dialog is off the screen. A text is its length and its bytes.

// Whole reads and writes; false when the peer is gone.
bool SendAll(int fd, const void* data, size_t size);
bool ReceiveAll(int fd, void* data, size_t size);
bool SendText(int fd, const std::string& text);
bool ReceiveText(int fd, std::string& text);

// Every setting of the table as a line "name=value".
std::string SettingsText(const GameSettings& s);
// The settings of those lines over s (what the dialog was prepared with: the
// window place, which has no control, stays).
GameSettings SettingsFromText(std::string_view text, GameSettings s);

// The prepared settings and offer (without its reset, which stays with the
// game), and reading them back in the child.
bool SendPrepared(int fd, const GameSettings& initial, const StartupOffer& offer);
bool ReceivePrepared(int fd, GameSettings& initial, StartupOffer& offer);

}  // namespace zandivar
