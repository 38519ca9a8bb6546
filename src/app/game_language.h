#pragma once

#include <string>

namespace zandivar {

// The game's gettext domain: its catalogues are LANG/LC_MESSAGES/zandivar.mo.
inline constexpr const char* kTextDomain = "zandivar";

// Takes the player's language from the environment as every program does
// (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG); numbers stay as the C locale
// writes them.
void TakeLanguageFromEnvironment();
// Puts the character type back to C once the command line has been answered
// (--help wants the terminal's): the windows, the keyboard and the dialog's
// toolkit then see the locale they always saw. Under C.UTF-8, Xlib would give
// the game window's WM_NAME a type ("UTF-8") that no tool reads. The texts stay
// UTF-8: the catalogues are bound in UTF-8.
void KeepCharacterTypeC();
// Translates the game's texts (Tr, TrN) from the catalogues under
// localeFolder, in UTF-8 whatever the locale's character set.
void BindCatalogues(const std::string& localeFolder);

}  // namespace zandivar
