/*
 * Serialises named byte blocks into one archive in memory. BuildPak appends each block and notes
 * where it starts, writes a directory from those notes, then goes back to fill in the header. When
 * it returns false, out may hold a partial archive.
 */
#include "pak_writer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "resources/pak_archive_format.h"
#include "resources/pak_checksums.h"

namespace mkassets {

namespace {
// Little-endian on any host: 0x01020304 is stored as 04 03 02 01. The four bytes must already
// exist in v.
void Put32At(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + static_cast<size_t>(i)] = static_cast<uint8_t>(x >> (8 * i));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  v.resize(v.size() + 4);
  Put32At(v, v.size() - 4, x);
}
}  // namespace

bool BuildPak(const std::vector<PakMember>& given, std::vector<uint8_t>& out, std::string& error) {
  using namespace zandivar;
  // Every member's size and CRC-32 go into one more member, last, which the
  // reader checks each member against.
  std::vector<PakMember> members = given;
  PakMember sums{kPakChecksumMember, {}};
  for (const PakMember& m : given) {
    const std::string line = PakChecksumLine(m.Name, m.Data);
    sums.Data.insert(sums.Data.end(), line.begin(), line.end());
  }
  members.push_back(std::move(sums));
  out.assign(kPakMagic, kPakMagic + 4);
  // Room for the directory's offset and size, known only at the end; the first member's data thus
  // starts at byte 12.
  Put32(out, 0);
  Put32(out, 0);
  std::vector<uint32_t> offsets;
  for (const PakMember& m : members) {
    // Strictly shorter than the field, so the directory's zero fill leaves at least one zero after
    // the name.
    if (m.Name.empty() || m.Name.size() >= static_cast<size_t>(kPakNameSize)) {
      error = "archive member name too long: " + m.Name;
      return false;
    }
    offsets.push_back(static_cast<uint32_t>(out.size()));
    for (uint8_t b : m.Data) out.push_back(ScramblePakByte(b));
  }
  const uint32_t dirOffset = static_cast<uint32_t>(out.size());
  for (size_t i = 0; i < members.size(); ++i) {
    const size_t at = out.size();
    out.resize(at + kPakNameSize, 0);
    std::copy(members[i].Name.begin(), members[i].Name.end(),
              out.begin() + static_cast<std::ptrdiff_t>(at));
    Put32(out, offsets[i]);
    Put32(out, static_cast<uint32_t>(members[i].Data.size()));
  }
  // Keeps every offset within a signed 32-bit integer.
  if (out.size() > 0x7FFFFFFFu) {
    error = "archive larger than 2 GiB";
    return false;
  }
  Put32At(out, 4, dirOffset);
  Put32At(out, 8, static_cast<uint32_t>(members.size() * kPakEntrySize));
  return true;
}

}  // namespace mkassets
