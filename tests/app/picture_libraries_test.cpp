// libjpeg and libpng are opened only while a picture needs them. This program
// links neither (the platform tests do, to write their JPEGs), so here a
// library that is closed is unmapped and /proc/self/maps shows it.
#include "platform/decode/picture_libraries.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/decode/picture_decode.h"
#include "resources/pak_archive.h"
#include "support/assets_fixture.h"
#include "support/pak_test_archives.h"
#include "support/temp_folder.h"

namespace zandivar {
namespace {

constexpr const char* kJpeg = "libjpeg.so.62";
constexpr const char* kPng = "libpng16.so.16";

bool Mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("/" + library) != std::string::npos) return true;
  return false;
}

TEST(PictureLibraries, NoneIsMappedOnceAStartsPicturesAreLoadedAndTheNextStartOpensThemAgain) {
  ASSERT_FALSE(Mapped(kJpeg));
  TempFolder folder;
  {
    LoadedAssets start;  // decodes the table's JPEG on the unpacking thread
    ASSERT_EQ(start.Error(), "");
    EXPECT_FALSE(Mapped(kJpeg));
    EXPECT_FALSE(Mapped(kPng));
    {
      // While held, each is there to be seen.
      const JpegLibrary jpeg;
      const PngLibrary png;
      ASSERT_TRUE(jpeg && png) << jpeg.Error() << png.Error();
      EXPECT_TRUE(Mapped(kJpeg));
      EXPECT_TRUE(Mapped(kPng));
    }
    // The window icon and the tools' frames: written, read, and closed again.
    const std::string file = folder.File("frame.png");
    ASSERT_TRUE(SaveSurfacePng(*start.g.Background, file));
    RgbaPicture icon;
    std::string error;
    ASSERT_TRUE(ReadPngFile(file, icon, error)) << error;
    EXPECT_EQ(icon.Width, start.g.Background->Width());
    EXPECT_FALSE(Mapped(kPng));
  }
  // A change of scale unpacks and decodes again.
  LoadedAssets sharp("Royal", 1, PixelScale::Whole(2));
  ASSERT_EQ(sharp.Error(), "");
  ASSERT_NE(sharp.g.Background, nullptr);
  EXPECT_EQ(sharp.g.Background->Width(), 1600);
  EXPECT_FALSE(Mapped(kJpeg));
  EXPECT_FALSE(Mapped(kPng));
}

// Decoding runs on several threads at once: each decode's hold opens or
// shares the library and the last one closes it, so no decode ever runs in a
// library another thread has just closed.
TEST(PictureLibraries, ThreadsDecodingAtOnceGetTheSamePicturesAndLeaveNoneMapped) {
  PakArchive built;
  ASSERT_TRUE(built.OpenQ2Pak(BuiltPakPath())) << built.LastError();
  std::vector<uint8_t> jpeg;
  for (int32_t i = 0; i <= built.NumEntrys(); ++i)
    if (built.EntryName(i) == "Xitmaps_Back_800x600.jpg") jpeg = built.ReadMember(i);
  std::string error;
  const auto table = DecodePictureBytes(jpeg.data(), jpeg.size(), error);
  ASSERT_NE(table, nullptr) << error;
  TempFolder folder;
  ASSERT_TRUE(SaveSurfacePng(*table, folder.File("table.png")));
  const std::vector<uint8_t> png = pak_test::ReadBytes(folder.File("table.png"));

  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 6; ++i) {
        const std::vector<uint8_t>& bytes = (t + i) % 2 ? png : jpeg;
        std::string why;
        const auto picture = DecodePictureBytes(bytes.data(), bytes.size(), why);
        if (!picture || picture->Pixels() != table->Pixels()) ++wrong;
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_FALSE(Mapped(kJpeg));
  EXPECT_FALSE(Mapped(kPng));
}

}  // namespace
}  // namespace zandivar
