#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace zandivar {

// The player's language. Every text a player reads passes through Tr (TrN
// where a number decides the form); the English text is the catalogue's key.
// The launcher binds the lookups to the game's gettext catalogue; unbound, as
// in the tests and tools, they give the English text itself.
struct Translator {
  const char* (*Text)(const char* msgid);
  const char* (*Plural)(const char* singular, const char* plural, unsigned long n);
};

// From now on the texts come from t (null: English). t must outlive its use.
void SetTranslator(const Translator* t);

// The text in the player's language; "" stays "" (gettext would give the
// catalogue's header).
const char* Tr(const char* msgid);
inline std::string Tr(const std::string& msgid) {
  return Tr(msgid.c_str());
}
// The form for n of a text that names a count (English: singular for 1).
const char* TrN(const char* singular, const char* plural, long n);
// The language of the catalogue the texts come from, as its header names it
// ("de"); "" for English.
std::string TextLanguage();
// The name of a picture with words drawn in it in that language: mkassets
// draws one for each catalogue, "Scorepage_800x600.bmp" in German is
// "Scorepage_800x600-de.bmp"; language "" gives the English name.
std::string LanguageVariant(std::string_view file, std::string_view language);
// Marks a text for the catalogue where it is defined; Tr translates it where
// it is shown.
constexpr const char* TrNoop(const char* msgid) {
  return msgid;
}

// A translated text with its parts put in: each %s or %d takes the next
// argument, %1$s, %2$d ... a numbered one (so a translation may reorder
// them), %% is a percent sign. Texts built from parts are whole patterns
// like this, so a translator sees the sentence.
std::string FormatText(std::string_view pattern, std::span<const std::string> args);

inline std::string FormatArg(std::string_view s) {
  return std::string(s);
}
template <std::integral N>
std::string FormatArg(N n) {
  return std::to_string(n);
}

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::string texts[] = {FormatArg(args)...};
  return FormatText(pattern, texts);
}

}  // namespace zandivar
