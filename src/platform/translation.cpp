/*
 * Looks texts up through one shared pointer to a table of lookup functions, and puts arguments
 * into translated patterns. SetTranslator swaps the pointer; Tr, TrN and TextLanguage each load it
 * once per call and fall back to English while it is null. LanguageVariant and FormatText do not
 * touch it and work on their arguments alone.
 */
#include "platform/translation.h"

#include <atomic>

namespace zandivar {
namespace {

std::atomic<const Translator*> g_translator{nullptr};

}  // namespace

void SetTranslator(const Translator* t) {
  g_translator.store(t);
}

const char* Tr(const char* msgid) {
  // One load into a local, so the null test and the call use the same table even if another thread
  // swaps it in between.
  const Translator* t = g_translator.load();
  if (!t || !msgid || !*msgid) return msgid;
  return t->Text(msgid);
}

const char* TrN(const char* singular, const char* plural, long n) {
  // Plural takes an unsigned count, so the sign is dropped first: -1 takes the form for 1 instead
  // of wrapping to a huge number.
  const auto count = static_cast<unsigned long>(n < 0 ? -n : n);
  if (const Translator* t = g_translator.load()) return t->Plural(singular, plural, count);
  return count == 1 ? singular : plural;
}

std::string TextLanguage() {
  const Translator* t = g_translator.load();
  if (!t) return "";
  // gettext gives a catalogue's header as the translation of "".
  const std::string_view header = t->Text("");
  // The colon is part of the match, so a "Language-Team:" line is passed over.
  constexpr std::string_view kField = "Language:";
  for (size_t at = 0; at < header.size();) {
    size_t end = header.find('\n', at);
    if (end == std::string_view::npos) end = header.size();
    std::string_view line = header.substr(at, end - at);
    if (line.starts_with(kField)) {
      line.remove_prefix(kField.size());
      const size_t first = line.find_first_not_of(' ');
      return first == std::string_view::npos ? "" : std::string(line.substr(first));
    }
    at = end + 1;
  }
  return "";
}

std::string LanguageVariant(std::string_view file, std::string_view language) {
  std::string name(file);
  if (language.empty()) return name;
  const size_t dot = name.rfind('.');
  // Goes before the last dot, or at the end without one: "a.b.bmp" and "de" give "a.b-de.bmp".
  name.insert(dot == std::string::npos ? name.size() : dot, "-" + std::string(language));
  return name;
}

std::string FormatText(std::string_view pattern, std::span<const std::string> args) {
  std::string out;
  size_t next = 0;  // the argument an unnumbered directive takes
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 >= pattern.size()) {
      out += pattern[i];
      continue;
    }
    size_t j = i + 1;
    if (pattern[j] == '%') {
      out += '%';
      i = j;
      continue;
    }
    size_t index = next;
    size_t number = 0;
    while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9')
      number = number * 10 + static_cast<size_t>(pattern[j++] - '0');
    const bool numbered = j > i + 1 && j < pattern.size() && pattern[j] == '$' && number > 0;
    if (numbered) index = number - 1, ++j;
    // "%2$s" takes args[1] and leaves next alone. "%5d" has digits but no '$', so only its '%' is
    // copied here and the loop then copies "5d" as plain text.
    if (j >= pattern.size() || (pattern[j] != 's' && pattern[j] != 'd') ||
        (j > i + 1 && !numbered)) {
      out += pattern[i];  // not a directive of ours: the text as it stands
      continue;
    }
    // A directive without an argument puts in nothing. Argument text is not scanned again, so a
    // '%' in it stays as it is.
    if (index < args.size()) out += args[index];
    if (!numbered) ++next;
    i = j;
  }
  return out;
}

}  // namespace zandivar
