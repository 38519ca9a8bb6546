// Feeds arbitrary bytes to the archive reader and to the unpacking as the
// archive beside the program. Every member read must stay inside the file (or
// be refused by the checksum list), and after the clean-up nothing may remain
// but the archive itself.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "resources/pak_archive.h"
#include "resources/pak_archive_format.h"
#include "resources/unpack_resources.h"

namespace {

std::string MakeFolder(const char* tag) {
  std::string pattern = std::string("/tmp/zandivar-fuzz-") + tag + "-XXXXXX";
  if (!::mkdtemp(pattern.data())) std::abort();
  return pattern + "/";
}

const std::string& AppFolder() {
  static const std::string folder = MakeFolder("app");
  return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zandivar;
  const std::string pakPath = AppFolder() + kPakFileName;
  WriteFile(pakPath, data, size);

  PakArchive pak;
  if (pak.OpenQ2Pak(pakPath)) {
    int64_t total = 0;
    for (int32_t i = 0; i <= pak.NumEntrys(); ++i) {
      if (static_cast<int64_t>(pak.EntryOffset(i)) + pak.EntrySize(i) > static_cast<int64_t>(size))
        std::abort();
      (void)pak.EntryName(i);
      try {
        total += static_cast<int64_t>(pak.ReadMember(i).size());
      } catch (const PakError&) {
        // a member that does not match the archive's checksum list
      }
    }
    (void)total;
  }

  ResourceUnpacker unpacker(AppFolder());
  std::string root;
  try {
    PendingMembers m = unpacker.Begin(AppFolder(), "Royal", {kPakFileName});
    root = m.Tree->Root();
    ResourceUnpacker::Write(m);
  } catch (const UnpackError&) {
  } catch (const PakError&) {
  }
  unpacker.Remove(root);  // clean up whatever the input made
  for (const auto& entry : std::filesystem::directory_iterator(AppFolder()))
    if (entry.path().filename() != kPakFileName) std::abort();
  return 0;
}
