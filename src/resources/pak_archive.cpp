/*
 * Reads a PAK archive in two stages: OpenQ2Pak checks the header, every directory entry and the
 * checksum list and keeps them in memory, then members are read one at a time by index. No
 * descriptor stays open between calls; each member read opens file_loaded_ again. A read passes
 * from ReadMember or SaveFileFromPAK through ReadMemberInto, which checks the sum, to ReadRaw,
 * which fetches and unscrambles the bytes. Opening reports problems by returning false and setting
 * last_error_, while the member functions throw PakError.
 */
#include "resources/pak_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/rounding.h"
#include "platform/translation.h"
#include "resources/owned_fd.h"
#include "resources/pak_archive_format.h"

namespace zandivar {

namespace {

// Builds the little-endian value byte by byte, so neither the host's byte order nor the alignment
// of p matters. Bytes 0C 00 00 00 give 12, and FF FF FF FF give -1, which the callers' range
// checks refuse.
int32_t ReadInt32(const uint8_t* p) {
  const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                     static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  return static_cast<int32_t>(v);
}

// Reads exactly size bytes at offset; false on a short read or an error.
bool ReadAt(int fd, void* buffer, size_t size, off_t offset) {
  auto* out = static_cast<uint8_t*>(buffer);
  // pread may return fewer bytes than asked, so the loop goes on from where it stopped. A return
  // of 0 is the end of the file and counts as failure, since bytes are still owed.
  while (size > 0) {
    const ssize_t n = ::pread(fd, out, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    out += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

bool IsControl(char c) {
  // Where char is signed, a byte such as 0xE9 would be negative and pass for a control character
  // without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

}  // namespace

bool PakArchive::OpenQ2Pak(const std::string& PAKpath) {
  // What is wrong follows the path: "cannot be opened (...)", "is not ...".
  auto fail = [&](const std::string& why) {
    last_error_ = PAKpath + " " + why;
    return false;
  };
  OwnedFd file(::open(PAKpath.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) return fail(Format(Tr("cannot be opened (%s)"), SystemErrorText()));
  struct stat st {};
  if (::fstat(file.Get(), &st) != 0)
    return fail(Format(Tr("cannot be read (%s)"), SystemErrorText()));
  // The size checks below rest on st_size, which gives the content's length for a regular file.
  if (!S_ISREG(st.st_mode)) return fail(Tr("is not a regular file"));
  const int64_t fileSize = st.st_size;

  uint8_t header[kPakHeaderSize];
  if (fileSize < kPakHeaderSize || !ReadAt(file.Get(), header, sizeof header, 0))
    return fail(Tr("is too short to be a resource archive"));
  if (std::memcmp(header, kPakMagic, 4) != 0) return fail(Tr("is not a resource archive"));
  const int32_t dirOffset = ReadInt32(header + 4);
  const int32_t dirLength = ReadInt32(header + 8);
  if (dirOffset < kPakHeaderSize || dirLength < 0)
    return fail(
        Format(Tr("has a damaged header (directory at %d, length %d)"), dirOffset, dirLength));
  if (dirLength == 0) return fail(Tr("has an empty directory"));
  // With whole entries only, the index computed below is exact and every 64-byte step through raw
  // stays inside it.
  if (dirLength % kPakEntrySize != 0)
    return fail(Tr("has a directory length that is not a multiple of 64"));
  // Added in 64 bits, because two valid int32 values can sum past the int32 limit: 2000000000 +
  // 1000000000 would overflow.
  if (static_cast<int64_t>(dirOffset) + dirLength > fileSize)
    return fail(Tr("is truncated: its directory lies beyond the end of the file"));

  // The last index as the directory length / 64 - 1, rounded half to even; for
  // a multiple of 64 this is exact.
  const int32_t last = RoundHalfEven(static_cast<double>(dirLength) / kPakEntrySize - 1);
  std::vector<uint8_t> raw(static_cast<size_t>(dirLength));
  if (!ReadAt(file.Get(), raw.data(), raw.size(), dirOffset))
    return fail(Tr("is truncated: its directory cannot be read"));

  // last is an index, not a count: a directory of 128 bytes gives last = 1 and two entries.
  std::vector<Entry> entries(static_cast<size_t>(last) + 1);
  for (size_t i = 0; i < entries.size(); ++i) {
    const uint8_t* p = raw.data() + i * kPakEntrySize;
    Entry& e = entries[i];
    // All 56 bytes are copied as they are. A name may fill the field with no NUL after it, so
    // every later use bounds it with strnlen.
    std::memcpy(e.Name, p, kPakNameSize);
    e.Offset = ReadInt32(p + kPakNameSize);
    e.Size = ReadInt32(p + kPakNameSize + 4);
    // A control character (a line break, say) names no file of the game's, and
    // a list of names could be misread with it.
    std::string name(e.Name, strnlen(e.Name, kPakNameSize));
    if (std::any_of(name.begin(), name.end(), IsControl)) {
      // The message shows '?' in their place, so the control characters do not get into the error
      // text themselves.
      std::replace_if(name.begin(), name.end(), IsControl, '?');
      return fail(Format(Tr("is damaged: the name of member %d (\"%s\") holds a control character"),
                         i, name));
    }
    // Must come before the sizes are cast to size_t, where a negative value would turn into a huge
    // one.
    if (e.Offset < 0 || e.Size < 0)
      return fail(Format(Tr("member %d has a negative offset or size"), i));
    if (e.Size > kMaxMemberSize) return fail(Format(Tr("member %d is implausibly large"), i));
    if (static_cast<int64_t>(e.Offset) + e.Size > fileSize)
      return fail(Format(Tr("is truncated: member %d lies beyond the end of the file"), i));
  }

  // The checksum list, when there is one, is read now: a damaged list is a
  // damaged archive, before anything is unpacked.
  std::map<std::string, PakMemberSum> sums;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    // The list is found by name, wherever it stands in the directory.
    if (std::string(e.Name, strnlen(e.Name, kPakNameSize)) != kPakChecksumMember) continue;
    std::vector<uint8_t> text(static_cast<size_t>(e.Size));
    if (!text.empty() && !ReadAt(file.Get(), text.data(), text.size(), e.Offset))
      return fail(Tr("is truncated: its checksum list cannot be read"));
    for (uint8_t& b : text) b = UnscramblePakByte(b);
    auto parsed = ParsePakChecksums(text);
    // An empty list is refused too, because an empty sums_ later means that the archive has no
    // list and its members go unchecked.
    if (!parsed || parsed->empty()) return fail(Tr("is damaged: its checksum list cannot be read"));
    sums = std::move(*parsed);
  }

  // Up to here only locals were filled, so a failed open leaves the previously opened archive
  // usable. The members change together, once nothing is left to check.
  entries_ = std::move(entries);
  sums_ = std::move(sums);
  num_entrys_ = last;
  file_loaded_ = PAKpath;
  last_error_.clear();
  return true;
}

// The one bounds check for all access by index. Before a successful open entries_ is empty, so
// even id 0 throws, although NumEntrys() returns 0 then.
const PakArchive::Entry& PakArchive::At(int32_t id) const {
  if (id < 0 || static_cast<size_t>(id) >= entries_.size())
    throw PakError("archive entry " + std::to_string(id) + " does not exist");
  return entries_[static_cast<size_t>(id)];
}

std::string PakArchive::EntryName(int32_t id) const {
  const Entry& e = At(id);
  // Checksum lines are looked up by this trimmed name, not by the raw field.
  std::string name(e.Name, strnlen(e.Name, kPakNameSize));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

int32_t PakArchive::EntryOffset(int32_t id) const {
  return At(id).Offset;
}

int32_t PakArchive::EntrySize(int32_t id) const {
  return At(id).Size;
}

void PakArchive::ReadRaw(int32_t id, std::vector<uint8_t>& data) const {
  const Entry& e = At(id);
  OwnedFd file(::open(file_loaded_.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Ok()) throw PakError(Format(Tr("it cannot be opened again (%s)"), SystemErrorText()));
  // data is resized before the read, so after a PakError it no longer holds its earlier content
  // and must not be used as a member.
  data.resize(static_cast<size_t>(e.Size));
  // The file may have changed since the directory was read: a short read is an error.
  if (!data.empty() && !ReadAt(file.Get(), data.data(), data.size(), e.Offset))
    throw PakError(
        Format(Tr("member %d cannot be read (the file is shorter than its directory says)"), id));
  // The subtraction wraps modulo 256: a stored 0x75 becomes 0x00, and a stored 0x00 becomes 0x8B.
  for (uint8_t& b : data) b = UnscramblePakByte(b);
}

std::vector<uint8_t> PakArchive::ReadMember(int32_t id) const {
  std::vector<uint8_t> data;
  ReadMemberInto(id, data);
  return data;
}

void PakArchive::ReadMemberInto(int32_t id, std::vector<uint8_t>& data) const {
  // The sums are taken over plain bytes, so the check has to follow the unscrambling.
  ReadRaw(id, data);
  if (sums_.empty()) return;
  const std::string name = EntryName(id);
  // The list has no line for itself, so looking it up would wrongly throw.
  if (name == kPakChecksumMember) return;
  const auto sum = sums_.find(name);
  if (sum == sums_.end())
    throw PakError(Format(Tr("its member \"%s\" is not in its checksum list"), name));
  // The size is compared first, so the CRC is computed only when the lengths agree.
  if (sum->second.Size != static_cast<int64_t>(data.size()) || sum->second.Crc != PakCrc32(data))
    throw PakError(Format(Tr("its member \"%s\" does not match its checksum"), name));
}

void PakArchive::SaveFileFromPAK(int32_t id, const std::string& SaveToPath) const {
  // The member is read and checked before the target is opened, since O_TRUNC empties an existing
  // file at once; a damaged member thus leaves the old file alone.
  const std::vector<uint8_t> data = ReadMember(id);
  OwnedFd out(
      ::open(SaveToPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
  // The steps run in order and stop at the first failure. Close is called here because the
  // destructor would drop the result of closing.
  if (!out.Ok() || !WriteAll(out.Get(), data.data(), data.size()) || !out.Close())
    throw PakError(Format(Tr("%s cannot be written (%s)"), SaveToPath, SystemErrorText()));
}

}  // namespace zandivar
