#pragma once

// Hand-made archives for the reader and unpacking tests.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/pak_archive_format.h"
#include "resources/pak_checksums.h"

namespace zandivar::pak_test {

struct Member {
  std::string Name;             // written into the 56-byte field
  std::vector<uint8_t> Plain;   // stored scrambled
  char Pad = '\0';              // what fills the rest of the name field
  int64_t OffsetOverride = -1;  // any value other than -1 replaces the real offset
  int64_t SizeOverride = -1;    // likewise for the size
};

inline void Put32(std::vector<uint8_t>& v, size_t at, int64_t x) {
  const uint32_t u = static_cast<uint32_t>(static_cast<int32_t>(x));
  for (int i = 0; i < 4; ++i) v[at + static_cast<size_t>(i)] = static_cast<uint8_t>(u >> (8 * i));
}

// Header, scrambled data, directory: a well-formed archive unless overridden.
inline std::vector<uint8_t> BuildArchive(const std::vector<Member>& members) {
  std::vector<uint8_t> v(12, 0);
  std::memcpy(v.data(), kPakMagic, 4);
  std::vector<int64_t> offsets;
  for (const Member& m : members) {
    offsets.push_back(static_cast<int64_t>(v.size()));
    for (uint8_t b : m.Plain) v.push_back(ScramblePakByte(b));
  }
  const size_t dir = v.size();
  for (size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    const size_t at = v.size();
    v.resize(at + 64, static_cast<uint8_t>(m.Pad));
    std::memcpy(v.data() + at, m.Name.data(), std::min<size_t>(m.Name.size(), 56));
    Put32(v, at + 56, m.OffsetOverride != -1 ? m.OffsetOverride : offsets[i]);
    Put32(v, at + 60, m.SizeOverride != -1 ? m.SizeOverride : static_cast<int64_t>(m.Plain.size()));
  }
  Put32(v, 4, static_cast<int64_t>(dir));
  Put32(v, 8, static_cast<int64_t>(members.size() * 64));
  return v;
}

// The members followed by their checksum list, as the archive builder writes it.
inline std::vector<Member> WithChecksums(std::vector<Member> members) {
  Member sums{kPakChecksumMember, {}};
  for (const Member& m : members) {
    const std::string line = PakChecksumLine(m.Name, m.Plain);
    sums.Plain.insert(sums.Plain.end(), line.begin(), line.end());
  }
  members.push_back(sums);
  return members;
}

inline std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zandivar::pak_test
