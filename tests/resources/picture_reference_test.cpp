// Every picture of every archive, at every scale, decodes to exactly the
// pixels SDL_image gave for it: bitmaps of every kind the archive builder
// writes, and the table's JPEG.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/decode/picture_decode.h"
#include "resources/pak_archive.h"
#include "resources/scaled_pak.h"

namespace zandivar {
namespace {

// A picture SDL_image can't read or convert gives an empty vector, so the comparison with a
// decoded picture fails instead of crashing here.
std::vector<Pixel> ReferencePixels(const std::vector<uint8_t>& bytes) {
  // The final 1 hands the memory stream to the loader, which closes it even when loading fails.
  SDL_Surface* loaded =
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!loaded) return {};
  // RGB24 lays the bytes out as red, green, blue whatever format the file had, palettes included,
  // so one loop serves them all.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return {};
  std::vector<Pixel> out;
  for (int y = 0; y < rgb->h; ++y) {
    // Rows start pitch bytes apart, which can be more than 3 * w because of padding.
    const auto* in = static_cast<const uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
    for (int x = 0; x < rgb->w; ++x) out.push_back(Rgb565(in[3 * x], in[3 * x + 1], in[3 * x + 2]));
  }
  SDL_FreeSurface(rgb);
  return out;
}

bool IsPicture(const std::string& name) {
  const std::string tail = name.size() > 4 ? name.substr(name.size() - 4) : "";
  return tail == ".bmp" || tail == ".BMP" || tail == ".jpg";
}

TEST(PictureReference, EveryArchivePictureDecodesAsSdlImageDid) {
  for (int k = 1; k <= 4; ++k) {
    PakArchive pak;
    ASSERT_TRUE(pak.OpenQ2Pak(std::string(ZANDIVAR_BINARY_DIR) + "/" + ScaledPakName(k)))
        << pak.LastError();
    int pictures = 0, jpegs = 0;
    for (int32_t i = 0; i <= pak.NumEntrys(); ++i) {
      const std::string name = pak.EntryName(i);
      if (!IsPicture(name)) continue;
      const std::vector<uint8_t> bytes = pak.ReadMember(i);
      std::string error;
      const auto ours = DecodePictureBytes(bytes.data(), bytes.size(), error);
      // Asserted, not expected, since the next check dereferences the result.
      ASSERT_NE(ours, nullptr) << ScaledPakName(k) << " " << name << ": " << error;
      EXPECT_TRUE(ours->Pixels() == ReferencePixels(bytes)) << ScaledPakName(k) << " " << name;
      ++pictures;
      jpegs += name.ends_with(".jpg");
    }
    // Guards against passing with next to nothing compared, should names stop matching IsPicture.
    EXPECT_GT(pictures, 100) << ScaledPakName(k);
    EXPECT_EQ(jpegs, 1) << ScaledPakName(k);
  }
}

}  // namespace
}  // namespace zandivar
