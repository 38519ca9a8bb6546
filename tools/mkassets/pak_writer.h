#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mkassets {

struct PakMember {
  std::string Name;  // at most 55 characters
  std::vector<uint8_t> Data;
};

// The archive bytes: header, scrambled member data in the given order and the
// checksum list after them, then the directory. False (with error) for a name
// that does not fit.
bool BuildPak(const std::vector<PakMember>& members, std::vector<uint8_t>& out, std::string& error);

}  // namespace mkassets
