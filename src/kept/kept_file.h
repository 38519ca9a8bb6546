#pragma once

#include <glib.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zandivar {

using KeyFilePtr = std::unique_ptr<GKeyFile, decltype(&g_key_file_free)>;

// One of the game's key files: reading it (what is bad is moved aside as
// "<name>.bad" with one line on standard error), writing it atomically, and
// removing it. A failed write is told once, and the game goes on without it.
class KeptFile {
 public:
  KeptFile(std::string path, std::ostream& log) : path_(std::move(path)), log_(log) {}

  const std::string& Path() const { return path_; }
  // The file's keys, checked to carry this version; null when the file is
  // missing (nothing said) or cannot be read as one of ours (set aside as bad).
  KeyFilePtr Open(int version);
  // The file read by Open was bad in part: kept as "<name>.bad", one line saying why.
  void SetAsideAsBad(const std::string& why);
  void Write(GKeyFile* keys);
  void Remove();

 private:
  void WriteFailed(const std::string& why);

  std::string path_;
  std::ostream& log_;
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
  void NoteBad(const char* key);
  bool Has(const char* key) const;
  const std::vector<std::string>& Bad() const { return bad_; }

 private:
  GKeyFile* keys_;
  const char* group_;
  std::vector<std::string> bad_;
};

// "a, b, c".
std::string JoinNames(const std::vector<std::string>& names);

}  // namespace zandivar
