/*
 * Moves GameSettings to and from a key file, driven by SettingsTable: each kept row is either a
 * switch, stored as a boolean, or a choice, stored as a string. Reading starts from the defaults
 * and replaces them only with values that pass, so what Store writes back after a fault is a full
 * set. Both directions write through Store.
 */
#include "kept/settings_file.h"

#include "platform/translation.h"

namespace zandivar {
namespace {

constexpr int kVersion = 1;
constexpr const char* kWindowKeys[] = {"x", "y", "width", "height"};

void Store(KeptFile& file, GKeyFile* keys, const GameSettings& s) {
  for (const SettingRow& row : SettingsTable) {
    if (!row.Kept) continue;
    if (row.Switch)
      g_key_file_set_boolean(keys, "settings", row.Name, s.*row.Switch);
    else
      g_key_file_set_string(keys, "settings", row.Name, (s.*row.Choice).c_str());
  }
  if (s.Window.Known) {
    // The place is passed through UsableWindowPlace before it is stored. Without a known place the
    // keys are removed, and a missing width is how reading tells that none was kept.
    const WindowPlace w = UsableWindowPlace(s.Window);
    const int values[] = {w.X, w.Y, w.Width, w.Height};
    for (size_t i = 0; i < std::size(kWindowKeys); ++i)
      g_key_file_set_integer(keys, "window", kWindowKeys[i], values[i]);
  } else {
    for (const char* key : kWindowKeys) RemoveKey(keys, "window", key);
  }
  file.Write(keys);
}

}  // namespace

GameSettings ReadSettingsFile(KeptFile& file) {
  GameSettings s;
  KeyFilePtr keys = file.Open(kVersion);
  if (!keys) {
    // A file set aside whole is written anew: the next start reads it quietly.
    if (file.WasSetAside()) Store(file, NewKeyFile(kVersion).get(), s);
    return s;
  }
  KeyReader settings(keys.get(), "settings");
  for (const SettingRow& row : SettingsTable) {
    if (!row.Kept) continue;
    if (row.Switch) {
      settings.Bool(row.Name, s.*row.Switch);
      continue;
    }
    std::string value;
    settings.String(row.Name, value);  // a missing key is noted here
    if (row.IsValue(value))
      s.*row.Choice = value;
    else if (settings.Has(row.Name))
      settings.NoteBad(row.Name);
  }
  std::vector<std::string> bad = settings.Bad();

  KeyReader window(keys.get(), "window");
  // The four numbers stand or fall together: they are read into a place of their own, and one bad
  // or missing number leaves the default window and adds the single name "window" to the list.
  if (window.Has("width")) {
    WindowPlace p;
    p.Known = true;
    window.Int("x", -16384, 16384, p.X);
    window.Int("y", -16384, 16384, p.Y);
    window.Int("width", 0, 8192, p.Width);
    window.Int("height", 0, 8192, p.Height);
    if (window.Bad().empty() && IsUsableWindowPlace(p))
      s.Window = p;
    else
      bad.push_back("window");
  }
  if (!bad.empty()) {
    // The file as found is set aside before the mended one is written in its place.
    file.SetAsideAsBad(Format(Tr("has bad values (%s)"), JoinNames(bad)));
    Store(file, keys.get(), s);
  }
  return s;
}

void WriteSettingsFile(KeptFile& file, const GameSettings& s) {
  KeyFilePtr keys = file.Open(kVersion);
  // A new key file made here lives until the end of the full expression, so it outlasts the call
  // to Store.
  Store(file, keys ? keys.get() : NewKeyFile(kVersion).get(), s);
}

}  // namespace zandivar
