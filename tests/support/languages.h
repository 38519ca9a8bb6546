#pragma once

// The languages the game's texts are checked in: English (no catalogue), each
// language of po/LINGUAS through the catalogue the build compiled, and a
// pseudo-language made here from the English, each text about 40 % longer and
// its letters accented, that shows a text which never passed the catalogue
// and a place that measures bytes or misses a glyph.

#include <string>
#include <string_view>
#include <vector>

namespace zandivar {

inline constexpr const char* kEnglish = "en";
inline constexpr const char* kPseudoLanguage = "pseudo";

// English, the catalogues' languages (po/LINGUAS), the pseudo-language.
std::vector<std::string> CheckedLanguages();
// The languages of po/LINGUAS.
std::vector<std::string> CatalogueLanguages();
// The compiled catalogue of a language, in the build tree.
std::string CatalogueFile(const std::string& language);

// The pseudo-language's form of a text: its letters accented, its parts
// (%d, %s, %2$s, %%) kept, in brackets, with letters of the font sheets'
// other characters added so that it is about 40 % longer.
std::string PseudoText(std::string_view english);
// Whether a text holds a translated part in the pseudo-language.
bool HasPseudoPart(std::string_view text);

// Tr gives the language's texts while this lives; English again after.
class UsingLanguage {
 public:
  explicit UsingLanguage(const std::string& language);
  ~UsingLanguage();
  UsingLanguage(const UsingLanguage&) = delete;
  UsingLanguage& operator=(const UsingLanguage&) = delete;
};

}  // namespace zandivar
