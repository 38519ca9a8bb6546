#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/pak_checksums.h"

namespace zandivar {

// A failure to read or write an archive member; what() says which and why.
class PakError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reader of the resource archive (Quake II PAK layout, scrambled members).
// Every directory entry is checked when the archive is opened, so a member
// read later never lies outside the file.
class PakArchive {
 public:
  // Largest member accepted; the game's members are small pictures and sounds.
  static constexpr int32_t kMaxMemberSize = 64 * 1024 * 1024;

  // Reads the header and the directory. On any problem returns false, leaves
  // the previous directory, NumEntrys and FileLoaded as they were, and
  // describes the problem in LastError.
  bool OpenQ2Pak(const std::string& PAKpath);

  // Index of the last entry (entry count - 1); 0 before a successful open.
  int32_t NumEntrys() const { return num_entrys_; }
  // Number of entries in the directory (0 before a successful open).
  int32_t EntryCount() const { return static_cast<int32_t>(entries_.size()); }
  // The entry's name up to its first NUL, without trailing spaces.
  // An index outside 0..NumEntrys throws PakError (so do the two below).
  std::string EntryName(int32_t id) const;
  int32_t EntryOffset(int32_t id) const;
  int32_t EntrySize(int32_t id) const;
  // The archive the directory came from, or empty.
  const std::string& FileLoaded() const { return file_loaded_; }
  const std::string& LastError() const { return last_error_; }

  // The unscrambled bytes of a member, read anew from FileLoaded. When the
  // archive holds a checksum list, a member whose size or CRC-32 differs from
  // its line (or that has none) throws PakError naming it.
  std::vector<uint8_t> ReadMember(int32_t id) const;
  // The same into data, whose memory is reused from one member to the next.
  void ReadMemberInto(int32_t id, std::vector<uint8_t>& data) const;
  // True when the archive holds a checksum list (checked when it was opened).
  bool Checked() const { return !sums_.empty(); }
  // Writes the unscrambled member as the whole content of SaveToPath, replacing
  // a file of that name; never writes through a symbolic link. Throws PakError.
  void SaveFileFromPAK(int32_t id, const std::string& SaveToPath) const;

 private:
  struct Entry {
    char Name[56];
    int32_t Offset;
    int32_t Size;
  };
  const Entry& At(int32_t id) const;

  void ReadRaw(int32_t id, std::vector<uint8_t>& data) const;

  int32_t num_entrys_ = 0;
  std::map<std::string, PakMemberSum> sums_;
  std::vector<Entry> entries_;
  std::string file_loaded_;
  std::string last_error_;
};

}  // namespace zandivar
