/*
 * Switches the game's texts to one of the languages under test and makes up the pseudo-language.
 * English needs no translator, the pseudo-language gets kPseudo, which makes its texts on demand
 * through PseudoText, and the others go through the environment and the compiled catalogues. The
 * finished pseudo texts and the place reached in the extra characters are statics that last for
 * the whole run, so the padding of a text depends on what was made before it.
 */
#include "support/languages.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "app/game_language.h"
#include "platform/glyph_cells.h"
#include "platform/translation.h"

#ifndef ZANDIVAR_BINARY_DIR
#define ZANDIVAR_BINARY_DIR "."
#endif
#ifndef ZANDIVAR_SOURCE_DIR
#define ZANDIVAR_SOURCE_DIR "."
#endif

namespace zandivar {
namespace {

// Accented forms of the letters a to z and A to Z ("" keeps the letter).
constexpr const char* kLower[26] = {"á", "",  "ç", "ď", "é", "",  "ğ", "ĥ", "í",
                                    "ĵ", "ķ", "ľ", "",  "ñ", "ö", "",  "",  "ř",
                                    "š", "ť", "ü", "",  "ŵ", "",  "ý", "ž"};
constexpr const char* kUpper[26] = {"Å", "",  "Ć", "Đ", "É", "",  "Ģ", "Ħ", "Î",
                                    "Ĵ", "Ķ", "Ł", "",  "Ń", "Ø", "",  "",  "Ŗ",
                                    "Ş", "Ŧ", "Û", "",  "Ŵ", "",  "Ÿ", "Ż"};

// Takes code points up to U+FFFF, which need three bytes at most. U+0141 becomes C5 81: 0x141 >> 6
// is 5, and the low six bits are 1.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The font sheets' characters beyond codes 32 to 126, in turn: the texts'
// additions go through all of them.
char32_t NextExtraCharacter() {
  static std::vector<char32_t> extras = [] {
    std::vector<char32_t> all;
    for (const CodeRange& r : kSheetRanges)
      for (char32_t c = r.First; c <= r.Last; ++c)
        if (!IsSpaceCharacter(c)) all.push_back(c);
    return all;
  }();
  static size_t next = 0;
  return extras[next++ % extras.size()];
}

const char* Pseudo(const char* english) {
  // Each text is made once, because PseudoText moves on through the extra characters and a second
  // call could end differently. Map entries stay in place when others are added, which keeps the
  // pointers handed out valid.
  static std::map<std::string, std::string> made;  // the texts must outlive their use
  auto [at, fresh] = made.try_emplace(english);
  if (fresh) at->second = PseudoText(english);
  return at->second.c_str();
}

const Translator kPseudo{[](const char* english) { return Pseudo(english); },
                         [](const char* singular, const char* plural, unsigned long n) {
                           return Pseudo(n == 1 ? singular : plural);
                         }};

std::string BuildFile(const std::string& relative) {
  return std::string(ZANDIVAR_BINARY_DIR) + "/" + relative;
}

}  // namespace

std::vector<std::string> CatalogueLanguages() {
  std::ifstream in(std::string(ZANDIVAR_SOURCE_DIR) + "/po/LINGUAS");
  std::vector<std::string> languages;
  for (std::string word; in >> word;) languages.push_back(word);
  return languages;
}

std::vector<std::string> CheckedLanguages() {
  std::vector<std::string> all = {kEnglish};
  for (const std::string& l : CatalogueLanguages()) all.push_back(l);
  all.push_back(kPseudoLanguage);
  return all;
}

std::string CatalogueFile(const std::string& language) {
  return BuildFile("locale/" + language + "/LC_MESSAGES/" + kTextDomain + ".mo");
}

std::string PseudoText(std::string_view english) {
  std::string out = "[";
  long length = 0;
  for (size_t i = 0; i < english.size(); ++i) {
    const char c = english[i];
    if (c == '%') {
      // A part of the pattern stays as it is: %%, %d, %s, %2$s.
      size_t end = i + 1;
      // Stops at the first character that is neither a digit nor $, and that one is copied as
      // well: the s of %2$s, the second % of %%.
      while (end < english.size() &&
             (std::isdigit(static_cast<unsigned char>(english[end])) || english[end] == '$'))
        ++end;
      out.append(english.substr(i, end + 1 - i));
      i = end;
      continue;
    }
    const char* accented = c >= 'a' && c <= 'z'   ? kLower[c - 'a']
                           : c >= 'A' && c <= 'Z' ? kUpper[c - 'A']
                                                  : "";
    out += *accented ? accented : std::string(1, c);
    ++length;
  }
  // About 40 % longer in all, the brackets and a space included.
  const long added = std::max(1L, (length * 2 + 2) / 5 - 3);
  // With a length of 20, added is 42 / 5 - 3 = 5; the space and the two brackets make it 8 more,
  // 28 in all. A length of 5 would give -1, so the lower limit of 1 applies.
  out += ' ';
  for (long k = 0; k < added; ++k) AppendUtf8(out, NextExtraCharacter());
  return out + "]";
}

bool HasPseudoPart(std::string_view text) {
  // The brackets are looked for anywhere, so a pseudo text inside a longer line counts too.
  return text.find('[') != std::string_view::npos && text.find(']') != std::string_view::npos;
}

UsingLanguage::UsingLanguage(const std::string& language) {
  if (language == kEnglish) return;
  if (language == kPseudoLanguage) {
    SetTranslator(&kPseudo);
    return;
  }
  // As the player's environment would choose it: LANGUAGE counts under any
  // locale but C.
  setenv("LANGUAGE", language.c_str(), 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  TakeLanguageFromEnvironment();
  BindCatalogues(BuildFile("locale"));
}

UsingLanguage::~UsingLanguage() {
  // Undoes both ways of switching, so it need not know which language was chosen.
  SetTranslator(nullptr);
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  std::setlocale(LC_ALL, "C");
}

}  // namespace zandivar
