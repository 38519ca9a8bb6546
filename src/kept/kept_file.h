#pragma once

#include <glib.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zandivar {

using KeyFilePtr = std::unique_ptr<GKeyFile, decltype(&g_key_file_free)>;

// The largest kept file read: the game's own are a few hundred bytes.
inline constexpr size_t kMaxKeptFileSize = 1024 * 1024;
// How many files set aside as bad are kept for each kept file: "<name>.bad"
// (the newest), then "<name>.bad.1" and on to the oldest.
inline constexpr int kKeptBadFiles = 5;

// One of the game's key files: reading it (what is bad is set aside as
// "<name>.bad" with one line on standard error), writing it atomically, and
// removing it. A failed write is told once, and the game goes on without it.
class KeptFile {
 public:
  KeptFile(std::string path, std::ostream& log) : path_(std::move(path)), log_(log) {}

  const std::string& Path() const { return path_; }
  // The file's keys, checked to carry this version; null when the file is
  // missing (nothing said) or cannot be read as one of ours (set aside as
  // bad). Only a regular file of at most kMaxKeptFileSize bytes is read,
  // opened without waiting: a FIFO or a device never holds the start up.
  KeyFilePtr Open(int version);
  // The file read by Open is bad in part: its bytes are kept as
  // "<name>.bad" (the older ones numbered on, the newest kKeptBadFiles kept),
  // one line says why. A link stays where it is, its target's bytes copied.
  void SetAsideAsBad(const std::string& why);
  // The last Open found the file bad, in whole or in part.
  bool WasSetAside() const { return set_aside_; }
  // Writes the keys atomically, through a link (its target is replaced).
  void Write(GKeyFile* keys);
  void Remove();

 private:
  KeyFilePtr Refuse(const std::string& why);
  void WriteFailed(const std::string& why);

  std::string path_;
  std::ostream& log_;
  std::string bytes_;  // what the last Open read
  bool read_ = false;  // bytes_ holds the whole of a regular file
  bool set_aside_ = false;
  bool write_failure_told_ = false;
};

// A new key file with the version every file of ours starts with.
KeyFilePtr NewKeyFile(int version);

// Values read from a group; each read that finds the key missing or out of range
// leaves the value as it was (the default) and notes the key as bad.
class KeyReader {
 public:
  KeyReader(GKeyFile* keys, const char* group) : keys_(keys), group_(group) {}
  void Int(const char* key, int lo, int hi, int& value);
  void Bool(const char* key, bool& value);
  void String(const char* key, std::string& value);
  // Whole numbers in [lo, hi]; empty when the key is missing or a number is bad.
  std::vector<int> Ints(const char* key, int lo, int hi);
  // Notes the key as bad, once however often it is noted.
  void NoteBad(const char* key);
  bool Has(const char* key) const;
  const std::vector<std::string>& Bad() const { return bad_; }

 private:
  GKeyFile* keys_;
  const char* group_;
  std::vector<std::string> bad_;
};

// Removes a key of ours (nothing when it is not there), and its group once
// no key is left in it.
void RemoveKey(GKeyFile* keys, const char* group, const char* key);

// "a, b, c".
std::string JoinNames(const std::vector<std::string>& names);

// At most `most` characters of text, valid UTF-8 with every control character
// shown as '?', and "..." where it was cut: what a message may quote of a
// file's contents.
std::string PrintableExcerpt(std::string_view text, size_t most = 80);

}  // namespace zandivar
