/*
 * Reads and writes the game's versioned key files, and keeps bad ones aside instead of losing
 * them. Open reads the whole file into bytes_, parses it and checks its version; a failure other
 * than a missing file goes through Refuse, which sets the file aside and returns a null pointer.
 * KeyReader then takes single values from the parsed keys, leaving the caller's value alone and
 * noting the key's name when one is bad. Failed writes are logged and play goes on.
 */
#include "kept/kept_file.h"

#include <fcntl.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "kept/atomic_file.h"
#include "platform/translation.h"

namespace zandivar {
namespace {

constexpr const char* kHeadGroup = "zandivar";

// Takes ownership of error and frees it. The text is cut to 120 characters and cleaned, since a
// parse message can quote the file's own contents.
std::string TakeMessage(GError* error) {
  std::string text = error ? error->message : Tr("unknown error");
  if (error) g_error_free(error);
  return PrintableExcerpt(text, 120);
}

std::string SystemError(int error) {
  return std::strerror(error);
}

// The k-th file set aside: "<path>.bad", then "<path>.bad.1" and on.
std::string BadName(const std::string& path, int k) {
  return path + ".bad" + (k == 0 ? "" : "." + std::to_string(k));
}

// Makes room for a new "<path>.bad": each one kept moves a number on, the oldest goes.
void MoveBadFilesOn(const std::string& path) {
  // Goes from the highest number down, so each name is vacated before the next file moves into it.
  // With three kept, .bad.1 becomes .bad.2, then .bad becomes .bad.1. A rename that finds no file
  // is ignored.
  for (int k = kKeptBadFiles - 1; k > 0; --k)
    g_rename(BadName(path, k - 1).c_str(), BadName(path, k).c_str());
}

// The whole of an open file into bytes when it is a regular file of at most
// kMaxKeptFileSize bytes; else what is wrong with it.
std::string ReadRegularFile(int fd, std::string& bytes) {
  // Checks the open descriptor rather than the path, so the file examined is the one read.
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Format(Tr("cannot be read (%s)"), SystemError(errno));
  if (S_ISDIR(st.st_mode)) return Tr("is a folder, not a file");
  if (!S_ISREG(st.st_mode)) return Tr("is not a regular file");
  const std::string tooLarge = Format(Tr("is larger than %d MB"), kMaxKeptFileSize / (1024 * 1024));
  if (st.st_size > static_cast<off_t>(kMaxKeptFileSize)) return tooLarge;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Format(Tr("cannot be read (%s)"), SystemError(errno));
    if (n == 0) return "";
    bytes.append(buffer, static_cast<size_t>(n));
    if (bytes.size() > kMaxKeptFileSize) return tooLarge;  // it grew while being read
  }
}

}  // namespace

// Writes the version that Open later demands; a file without one is refused.
KeyFilePtr NewKeyFile(int version) {
  KeyFilePtr keys(g_key_file_new(), &g_key_file_free);
  g_key_file_set_integer(keys.get(), kHeadGroup, "version", version);
  return keys;
}

KeyFilePtr KeptFile::Refuse(const std::string& why) {
  SetAsideAsBad(why);
  return {nullptr, &g_key_file_free};
}

KeyFilePtr KeptFile::Open(int version) {
  set_aside_ = false;
  read_ = false;
  bytes_.clear();
  // O_NONBLOCK keeps the open from hanging on a pipe without a writer, which ReadRegularFile then
  // turns down; O_NOCTTY keeps a terminal from becoming the game's controlling one.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    // No file, or no folder for it: nothing to read (a write says what is in the way).
    if (error == ENOENT || error == ENOTDIR) return {nullptr, &g_key_file_free};
    return Refuse(Format(Tr("cannot be read (%s)"), SystemError(error)));
  }
  const std::string unreadable = ReadRegularFile(fd, bytes_);
  ::close(fd);
  if (!unreadable.empty()) return Refuse(unreadable);
  // From here bytes_ holds the whole file, which SetAsideAsBad needs before it may save a copy in
  // place of moving a link.
  read_ = true;
  KeyFilePtr keys(g_key_file_new(), &g_key_file_free);
  GError* error = nullptr;
  // Comments and translated keys stay, as every key does, when the file is written back.
  const auto flags =
      static_cast<GKeyFileFlags>(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS);
  if (!g_key_file_load_from_data(keys.get(), bytes_.data(), bytes_.size(), flags, &error))
    return Refuse(Format(Tr("is not a key file of the game (%s)"), TakeMessage(error)));
  const gint found = g_key_file_get_integer(keys.get(), kHeadGroup, "version", &error);
  // The getter returns 0 on failure, so the error, not the number, tells a missing version.
  if (error) {
    g_error_free(error);
    return Refuse(Tr("has no version"));
  }
  if (found != version) return Refuse(Format(Tr("is of version %d, not %d"), found, version));
  return keys;
}

// A plain file is renamed, leaving its path free for the next write. A link whose contents were
// read stays, and those contents are written to the .bad name.
void KeptFile::SetAsideAsBad(const std::string& why) {
  set_aside_ = true;
  MoveBadFilesOn(path_);
  const std::string bad = BadName(path_, 0);
  // TRANSLATORS: the first %s is a file's path, the second what is wrong with
  // it, as "is of version 2, not 1".
  const char* pattern = Tr("%s %s; the defaults stand for what is bad, the file kept as %s");
  std::string text = Format(pattern, path_, why, bad);
  // Replaces the whole message, as the first one claims the file was kept.
  const auto notKept = [&](const std::string& error) {
    text = Format(Tr("%s %s; the defaults stand for what is bad, the file could not be kept as %s "
                     "(%s)"),
                  path_, why, bad, error);
  };
  struct stat st {};
  if (read_ && ::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // The link stays, for what is written back through it.
    std::string error;
    if (!WriteFileAtomically(bad, bytes_, error)) notKept(error);
  } else if (g_rename(path_.c_str(), bad.c_str()) != 0) {
    notKept(SystemError(errno));
  }
  log_ << "zandivar: " << text << "\n";
}

void KeptFile::Write(GKeyFile* keys) {
  gsize length = 0;
  gchar* text = g_key_file_to_data(keys, &length, nullptr);
  std::string error;
  const bool written = WriteFileAtomically(path_, std::string(text, length), error);
  g_free(text);
  if (!written) WriteFailed(error);
}

void KeptFile::Remove() {
  // A file already gone counts as removed.
  if (g_remove(path_.c_str()) != 0 && errno != ENOENT) WriteFailed(SystemError(errno));
}

void KeptFile::WriteFailed(const std::string& why) {
  // One message per object: later failures stay silent, so repeated saves do not flood the log.
  if (write_failure_told_) return;
  write_failure_told_ = true;
  log_ << "zandivar: "
       << Format(Tr("cannot write %s (%s); the game goes on without it"), path_, why) << "\n";
}

// Names are kept as "group.key", once each, even when the same key is found bad twice.
void KeyReader::NoteBad(const char* key) {
  const std::string name = std::string(group_) + "." + key;
  if (std::find(bad_.begin(), bad_.end(), name) == bad_.end()) bad_.push_back(name);
}

bool KeyReader::Has(const char* key) const {
  return g_key_file_has_key(keys_, group_, key, nullptr) != FALSE;
}

// Both bounds are allowed. A missing key, one that is not a number and one out of range are
// treated alike: noted, with value left as the caller set it.
void KeyReader::Int(const char* key, int lo, int hi, int& value) {
  GError* error = nullptr;
  const gint v = g_key_file_get_integer(keys_, group_, key, &error);
  if (error || v < lo || v > hi) {
    if (error) g_error_free(error);
    NoteBad(key);
    return;
  }
  value = v;
}

void KeyReader::Bool(const char* key, bool& value) {
  GError* error = nullptr;
  const gboolean v = g_key_file_get_boolean(keys_, group_, key, &error);
  if (error) {
    g_error_free(error);
    NoteBad(key);
    return;
  }
  value = v != FALSE;
}

void KeyReader::String(const char* key, std::string& value) {
  gchar* v = g_key_file_get_string(keys_, group_, key, nullptr);
  if (!v) {
    NoteBad(key);
    return;
  }
  value = v;
  g_free(v);
}

// All or nothing: with bounds 0 to 9, the list 3;12;5 gives an empty vector, not 3 alone, and the
// key is noted.
std::vector<int> KeyReader::Ints(const char* key, int lo, int hi) {
  gsize n = 0;
  GError* error = nullptr;
  gint* list = g_key_file_get_integer_list(keys_, group_, key, &n, &error);
  std::vector<int> out;
  if (error) {
    g_error_free(error);
    NoteBad(key);
    return out;
  }
  for (gsize i = 0; i < n; ++i) {
    if (list[i] < lo || list[i] > hi) {
      out.clear();
      NoteBad(key);
      break;
    }
    out.push_back(list[i]);
  }
  g_free(list);
  return out;
}

// Drops the group too once its last key is gone. names is null when there is no such group, and
// then nothing more is removed.
void RemoveKey(GKeyFile* keys, const char* group, const char* key) {
  g_key_file_remove_key(keys, group, key, nullptr);
  gsize left = 0;
  gchar** names = g_key_file_get_keys(keys, group, &left, nullptr);
  const bool empty = names && left == 0;
  g_strfreev(names);
  if (empty) g_key_file_remove_group(keys, group, nullptr);
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// Counts characters, not bytes: with most at 3, "abcdef" gives "abc..." while "abc" comes back
// unchanged.
std::string PrintableExcerpt(std::string_view text, size_t most) {
  std::string bytes(text);
  // Control bytes go first, zero bytes among them, because the loop below stops at a zero.
  for (char& c : bytes)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  gchar* valid = g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()));
  std::string out;
  size_t count = 0;
  for (const gchar* p = valid; *p; p = g_utf8_next_char(p), ++count) {
    if (count == most) {
      out += "...";
      break;
    }
    const gunichar c = g_utf8_get_char(p);
    // Catches the control characters beyond ASCII, which the byte pass cannot see.
    if (g_unichar_iscntrl(c))
      out += '?';
    else
      out.append(p, static_cast<size_t>(g_utf8_next_char(p) - p));
  }
  g_free(valid);
  return out;
}

}  // namespace zandivar
