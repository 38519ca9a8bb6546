#pragma once

#include <map>
#include <string>
#include <vector>

namespace mkassets {

// The translations of one language of po/, for the words painted into pictures.
class Catalogue {
 public:
  // Reads a .po file: each entry's msgid and msgstr (continued lines joined, C
  // escapes undone); fuzzy and untranslated entries are left out, as msgfmt does.
  bool Read(const std::string& path, std::string& error);
  // The translation of msgid, or msgid itself (as in English).
  const char* Text(const char* msgid) const;

 private:
  std::map<std::string, std::string> texts_;
};

// The languages of po/LINGUAS, in its order.
std::vector<std::string> ReadLinguas(const std::string& path);

}  // namespace mkassets
