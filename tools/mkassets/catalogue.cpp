/*
 * Loads the translations of one language from a .po file into a map and looks words up in it,
 * falling back to the words asked for. Read gathers one entry at a time in locals and stores it
 * when a blank line or the end of the file closes it. A later Read adds to the same map, replacing
 * equal keys.
 */
#include "catalogue.h"

#include <fstream>
#include <sstream>

namespace mkassets {

namespace {

// The text of a quoted string "..." on line, escapes undone.
std::string Unquote(const std::string& line) {
  std::string out;
  const size_t open = line.find('"'), close = line.rfind('"');
  if (open == std::string::npos || close <= open) return out;
  for (size_t i = open + 1; i < close; ++i) {
    if (line[i] != '\\' || i + 1 >= close) {
      out += line[i];
      continue;
    }
    const char c = line[++i];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return out;
}

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

}  // namespace

bool Catalogue::Read(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string id, str, line;
  std::string* open = nullptr;  // the string continued lines belong to
  bool fuzzy = false;
  auto finish = [&] {
    // The file's header has an empty msgid and an untranslated entry an empty msgstr, so neither
    // is stored.
    if (!id.empty() && !str.empty() && !fuzzy) texts_[id] = str;
    id.clear(), str.clear(), open = nullptr, fuzzy = false;
  };
  while (std::getline(in, line)) {
    if (line.empty()) {
      finish();  // entries are separated by blank lines
    } else if (StartsWith(line, "#,") && line.find("fuzzy") != std::string::npos) {
      fuzzy = true;
    } else if (StartsWith(line, "msgid ")) {
      id = Unquote(line), open = &id;
    } else if (StartsWith(line, "msgstr ")) {
      str = Unquote(line), open = &str;
    } else if (StartsWith(line, "\"") && open) {
      *open += Unquote(line);
    } else if (StartsWith(line, "msgctxt") || StartsWith(line, "msgid_plural") ||
               StartsWith(line, "msgstr[")) {
      open = nullptr;  // plural and context entries name no picture's words
      id.clear();
    }
  }
  // The last entry may have no blank line after it.
  finish();
  return true;
}

// The pointer is the caller's own msgid or points into the map, so it lasts no longer than either.
const char* Catalogue::Text(const char* msgid) const {
  const auto it = texts_.find(msgid);
  return it == texts_.end() ? msgid : it->second.c_str();
}

// A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> ReadLinguas(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> languages;
  std::string line;
  while (std::getline(in, line)) {
    if (StartsWith(line, "#")) continue;
    std::istringstream words(line);
    for (std::string w; words >> w;) languages.push_back(w);
  }
  return languages;
}

}  // namespace mkassets
