#pragma once

// The archive's checksum list, shared by the reader and the archive builder: an
// extra member named kPakChecksumMember (a placeholder name, which the
// unpacking skips) holding one line per other member, in directory order:
//   <CRC-32 of the plain bytes, 8 lower-case hex digits> <size> <name>\n
// An archive without it is read as before, unchecked.

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zandivar {

inline constexpr const char* kPakChecksumMember = "dumm117_checksums";

struct PakMemberSum {
  int64_t Size = 0;
  uint32_t Crc = 0;
};

inline uint32_t PakCrc32(const std::vector<uint8_t>& plain) {
  uLong crc = crc32(0L, Z_NULL, 0);
  size_t done = 0;
  while (done < plain.size()) {  // zlib takes at most 4 GiB a call
    const uInt n = static_cast<uInt>(std::min<size_t>(plain.size() - done, 1u << 30));
    crc = crc32(crc, plain.data() + done, n);
    done += n;
  }
  return static_cast<uint32_t>(crc);
}

inline std::string PakChecksumLine(const std::string& name, const std::vector<uint8_t>& plain) {
  char head[32];
  std::snprintf(head, sizeof head, "%08x %zu ", PakCrc32(plain), plain.size());
  return head + name + "\n";
}

// The list by member name; empty when the text is not a well-formed list.
inline std::optional<std::map<std::string, PakMemberSum>> ParsePakChecksums(
    const std::vector<uint8_t>& text) {
  std::map<std::string, PakMemberSum> sums;
  const std::string s(text.begin(), text.end());
  size_t start = 0;
  while (start < s.size()) {
    const size_t end = s.find('\n', start);
    if (end == std::string::npos) return std::nullopt;
    const std::string line = s.substr(start, end - start);
    start = end + 1;
    unsigned crc = 0;
    long long size = -1;
    int used = 0;
    if (std::sscanf(line.c_str(), "%8x %lld %n", &crc, &size, &used) != 2 || used <= 0 ||
        size < 0 || static_cast<size_t>(used) >= line.size())
      return std::nullopt;
    sums[line.substr(static_cast<size_t>(used))] = {size, crc};
  }
  return sums;
}

}  // namespace zandivar
