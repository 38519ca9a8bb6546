#pragma once

#include <string>

namespace zandivar {

// The game's gettext domain: its catalogues are LANG/LC_MESSAGES/zandivar.mo.
inline constexpr const char* kTextDomain = "zandivar";

// Takes the player's language from the environment as every program does
// (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG); numbers stay as the C locale
// writes them.
void TakeLanguageFromEnvironment();
// Translates the game's texts (Tr, TrN) from the catalogues under
// localeFolder, in UTF-8 whatever the locale's character set.
void BindCatalogues(const std::string& localeFolder);

}  // namespace zandivar
