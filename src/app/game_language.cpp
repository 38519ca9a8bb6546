/*
 * Connects the game's texts to gettext: the locale comes from the environment, and kCatalogue
 * sends lookups to the game's own text domain once BindCatalogues has installed it.
 */
#include "app/game_language.h"

#include <libintl.h>

#include <clocale>

#include "platform/translation.h"

namespace zandivar {
namespace {

const Translator kCatalogue{
    [](const char* msgid) -> const char* { return dgettext(kTextDomain, msgid); },
    [](const char* singular, const char* plural, unsigned long n) -> const char* {
      return dngettext(kTextDomain, singular, plural, n);
    }};

}  // namespace

void TakeLanguageFromEnvironment() {
  std::setlocale(LC_ALL, "");
  // Must follow the LC_ALL call, which sets the numeric category too.
  std::setlocale(LC_NUMERIC, "C");
}

void KeepCharacterTypeC() {
  std::setlocale(LC_CTYPE, "C");
}

void BindCatalogues(const std::string& localeFolder) {
  bindtextdomain(kTextDomain, localeFolder.c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
  SetTranslator(&kCatalogue);
}

}  // namespace zandivar
