#include "kept/kept_file.h"

#include <glib/gstdio.h>

#include <cerrno>
#include <cstring>

#include "kept/atomic_file.h"
#include "platform/translation.h"

namespace zandivar {
namespace {

constexpr const char* kHeadGroup = "zandivar";

std::string TakeMessage(GError* error) {
  std::string text = error ? error->message : Tr("unknown error");
  if (error) g_error_free(error);
  return text;
}

}  // namespace

KeyFilePtr NewKeyFile(int version) {
  KeyFilePtr keys(g_key_file_new(), &g_key_file_free);
  g_key_file_set_integer(keys.get(), kHeadGroup, "version", version);
  return keys;
}

KeyFilePtr KeptFile::Open(int version) {
  gchar* data = nullptr;
  gsize length = 0;
  GError* error = nullptr;
  if (!g_file_get_contents(path_.c_str(), &data, &length, &error)) {
    const bool missing =
        error && error->domain == G_FILE_ERROR && error->code == G_FILE_ERROR_NOENT;
    const std::string why = TakeMessage(error);
    if (!missing) SetAsideAsBad(Format(Tr("cannot be read (%s)"), why));
    return {nullptr, &g_key_file_free};
  }
  KeyFilePtr keys(g_key_file_new(), &g_key_file_free);
  const bool parsed = g_key_file_load_from_data(keys.get(), data, length, G_KEY_FILE_NONE, &error);
  g_free(data);
  if (!parsed) {
    SetAsideAsBad(Format(Tr("is not a key file of the game (%s)"), TakeMessage(error)));
    return {nullptr, &g_key_file_free};
  }
  const gint found = g_key_file_get_integer(keys.get(), kHeadGroup, "version", &error);
  if (error) {
    g_error_free(error);
    SetAsideAsBad(Tr("has no version"));
    return {nullptr, &g_key_file_free};
  }
  if (found != version) {
    SetAsideAsBad(Format(Tr("is of version %d, not %d"), found, version));
    return {nullptr, &g_key_file_free};
  }
  return keys;
}

void KeptFile::SetAsideAsBad(const std::string& why) {
  const std::string bad = path_ + ".bad";
  // TRANSLATORS: the first %s is a file's path, the second what is wrong with
  // it, as "is of version 2, not 1".
  const char* pattern = Tr("%s %s; the defaults stand for what is bad, the file kept as %s");
  std::string text = Format(pattern, path_, why, bad);
  if (g_rename(path_.c_str(), bad.c_str()) != 0)
    text = Format(Tr("%s %s; the defaults stand for what is bad, the file could not be kept as %s "
                     "(%s)"),
                  path_, why, bad, std::strerror(errno));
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
  if (g_remove(path_.c_str()) != 0 && errno != ENOENT) WriteFailed(std::strerror(errno));
}

void KeptFile::WriteFailed(const std::string& why) {
  if (write_failure_told_) return;
  write_failure_told_ = true;
  log_ << "zandivar: "
       << Format(Tr("cannot write %s (%s); the game goes on without it"), path_, why) << "\n";
}

void KeyReader::NoteBad(const char* key) {
  bad_.push_back(std::string(group_) + "." + key);
}

bool KeyReader::Has(const char* key) const {
  return g_key_file_has_key(keys_, group_, key, nullptr) != FALSE;
}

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

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace zandivar
