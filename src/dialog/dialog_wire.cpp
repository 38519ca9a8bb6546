/*
 * Carries whole messages over a stream socket, which keeps no message boundaries, so each field
 * has a fixed size or its length ahead of it. The text and prepared-data functions build on
 * SendAll and ReceiveAll, and each receiver must read the fields in the order its sender wrote
 * them.
 */
#include "dialog/dialog_wire.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <type_traits>

namespace zandivar {

bool SendAll(int fd, const void* data, size_t size) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    // A peer that is gone is an answer, not a signal that ends this process.
    const ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // One call may take only part: if 4 of 10 bytes go, the next starts at the fifth with 6 left.
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool ReceiveAll(int fd, void* data, size_t size) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = recv(fd, p, size, 0);
    if (n < 0 && errno == EINTR) continue;
    // 0 is the end of the stream, so a message cut short fails too.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool SendText(int fd, const std::string& text) {
  // "abc" goes as a four-byte 3, then its three bytes.
  const auto size = static_cast<uint32_t>(text.size());
  return SendAll(fd, &size, sizeof size) && SendAll(fd, text.data(), text.size());
}

bool ReceiveText(int fd, std::string& text) {
  uint32_t size = 0;
  if (!ReceiveAll(fd, &size, sizeof size)) return false;
  text.assign(size, '\0');
  return ReceiveAll(fd, text.data(), size);
}

std::string SettingsText(const GameSettings& s) {
  std::string text;
  for (const SettingRow& row : SettingsTable)
    text += std::string(row.Name) + "=" + row.Text(s) + "\n";
  return text;
}

// Settings the text does not name keep their value from s.
GameSettings SettingsFromText(std::string_view text, GameSettings s) {
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // A last line without a newline needs the limit: for "a=1", 4 would be removed from 3.
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    const size_t equals = line.find('=');
    // Without '=' the whole line is looked up as a name, hence the npos test before SetText.
    if (const SettingRow* row = FindSetting(line.substr(0, equals));
        row && equals != std::string_view::npos)
      row->SetText(s, line.substr(equals + 1));
  }
  return s;
}

// Both ends are built from the same sources, so the statistics cross as the
// bytes of the struct.
static_assert(std::is_trivially_copyable_v<Statistics>);

// ResetStatistics is not sent, as a function cannot cross; ServeDialog sets its own.
bool SendPrepared(int fd, const GameSettings& initial, const StartupOffer& offer) {
  const auto deal = static_cast<int32_t>(offer.ResumeDeal);
  const char elsewhere = offer.MatchPlayedElsewhere ? 1 : 0;
  return SendText(fd, SettingsText(initial)) && SendAll(fd, &deal, sizeof deal) &&
         SendAll(fd, &elsewhere, 1) && SendAll(fd, &offer.Stats, sizeof offer.Stats);
}

bool ReceivePrepared(int fd, GameSettings& initial, StartupOffer& offer) {
  std::string text;
  int32_t deal = 0;
  char elsewhere = 0;
  if (!ReceiveText(fd, text) || !ReceiveAll(fd, &deal, sizeof deal) ||
      !ReceiveAll(fd, &elsewhere, 1) || !ReceiveAll(fd, &offer.Stats, sizeof offer.Stats))
    return false;
  initial = SettingsFromText(text, GameSettings{});
  offer.ResumeDeal = deal;
  offer.MatchPlayedElsewhere = elsewhere != 0;
  return true;
}

}  // namespace zandivar
