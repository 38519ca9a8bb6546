#pragma once

#include <gtk/gtk.h>

#include <string>

namespace zandivar {

// The widest a message box's text may be, so that the whole box fits an
// 800 x 600 screen with room to spare.
inline constexpr int kMessageTextWidth = 440;

// The game's one kind of message box: a modal GTK message box with an OK
// button, centred, kept above the game window. The first line of text is the
// headline, the rest the explanation under it; lines wrap within
// kMessageTextWidth pixels, long paths at their folder separators.
void ShowDialogMessage(GtkWindow* parent, GtkMessageType type, const std::string& text,
                       const std::string& title);

// The text as the box shows it: LF line breaks, and a break allowed after
// every '/' (a zero-width space), so a path never runs off the box.
std::string MessageBoxText(const std::string& text);

}  // namespace zandivar
