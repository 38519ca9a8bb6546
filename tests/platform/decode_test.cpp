#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/decode/ahead_decoder.h"
#include "platform/decode/picture_decode.h"
#include "platform/picture_resample.h"
#include "support/temp_folder.h"

namespace zandivar {
namespace {

// A 24-bit bottom-up BMP of rows of pixels given as (r, g, b), top row first.
using BmpRow = std::vector<std::array<uint8_t, 3>>;
std::vector<uint8_t> Bmp24Rows(const std::vector<BmpRow>& rows) {
  const uint32_t w = static_cast<uint32_t>(rows.front().size());
  const uint32_t h = static_cast<uint32_t>(rows.size());
  const uint32_t stride = (w * 3 + 3) & ~3u;
  const uint32_t size = 54 + stride * h;
  std::vector<uint8_t> b(size, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  b[26] = 1;
  b[28] = 24;
  put32(34, stride * h);
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      const size_t at = 54 + (h - 1 - y) * stride + 3 * x;
      b[at] = rows[y][x][2];
      b[at + 1] = rows[y][x][1];
      b[at + 2] = rows[y][x][0];
    }
  return b;
}
std::vector<uint8_t> Bmp24(const BmpRow& row) {
  return Bmp24Rows({row});
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TEST(DecodePicture, ReducesToTopBitsSoNearMagentaIsTransparent) {
  const auto bytes = Bmp24({{255, 0, 255}, {250, 3, 252}, {247, 0, 255}, {0, 0, 0}, {18, 200, 99}});
  std::string error;
  auto s = DecodePictureBytes(bytes.data(), bytes.size(), error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->Width(), 5);
  EXPECT_EQ(s->Row(0)[0], kKeyMagenta);
  EXPECT_EQ(s->Row(0)[1], kKeyMagenta);  // 250,3,252 keeps the same top bits
  EXPECT_NE(s->Row(0)[2], kKeyMagenta);  // 247 drops to red 30
  EXPECT_EQ(s->Row(0)[4], Rgb565(18, 200, 99));

  SetSurfaceColorKey(*s, 2);
  Surface dst(5, 1);
  dst.Fill({0, 0, 5, 1}, 0x1111);
  ClippedBlit(*s, dst, EmptyRect, 0, 0, -1);
  EXPECT_EQ(dst.Row(0)[0], 0x1111);
  EXPECT_EQ(dst.Row(0)[1], 0x1111);
  EXPECT_EQ(dst.Row(0)[2], s->Row(0)[2]);
}

TEST(DecodePicture, DamagedOrMissingPicturesAreRefusedWithAReason) {
  auto bytes = Bmp24({{1, 2, 3}});
  std::string error;
  EXPECT_FALSE(DecodePictureBytes(bytes.data(), 20, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(DecodePictureFile("/nonexistent/picture.bmp", error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// Decoded ahead, each listed file gives exactly what decoding it then would
// give, errors included, once for each time it is listed.
TEST(AheadDecoder, HandsOverWhatDecodingTheFileWouldGive) {
  TempFolder folder;
  const std::string good = folder.File("good.bmp"), broken = folder.File("broken.bmp");
  const auto bytes = Bmp24({{1, 2, 3}, {200, 100, 50}});
  std::ofstream(good, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::ofstream(broken, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 20);
  const std::string missing = folder.File("missing.bmp");
  std::string directError;
  const auto direct = DecodePictureFile(good, directError);
  ASSERT_TRUE(direct) << directError;

  AheadDecoder ahead;
  ahead.Start({good, broken, good, missing});
  for (int twice = 0; twice < 2; ++twice) {
    std::string error;
    const auto taken = ahead.Take(good, error);
    ASSERT_TRUE(taken && *taken) << error;
    EXPECT_EQ((*taken)->Pixels(), direct->Pixels());
  }
  std::string error;
  EXPECT_FALSE(ahead.Take(good, error));  // listed twice, taken twice
  for (const std::string& bad : {broken, missing}) {
    std::string aheadError, fileError;
    const auto taken = ahead.Take(bad, aheadError);
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, nullptr);
    EXPECT_FALSE(DecodePictureFile(bad, fileError));
    EXPECT_EQ(aheadError, fileError);
  }
  EXPECT_FALSE(ahead.Take(folder.File("other.bmp"), error));

  ahead.Start({good});
  ahead.Start({});  // forgets what was not taken
  EXPECT_FALSE(ahead.Take(good, error));
}

// Asked to fit the pictures to a render scale, each comes as the loading
// would make it: keyed with magenta, taken at the archive's scale and
// resampled; at the archive's own scale it comes as decoded.
TEST(AheadDecoder, FitsEachPictureAsTheLoadingWould) {
  TempFolder folder;
  const std::string card = folder.File("card.bmp");
  std::vector<BmpRow> rows;
  for (uint8_t y = 0; y < 9; ++y) {
    BmpRow row;
    for (uint8_t x = 0; x < 11; ++x)
      row.push_back(x < 2 || y == 8 ? std::array<uint8_t, 3>{255, 0, 255}
                                    : std::array<uint8_t, 3>{uint8_t(20 * x), uint8_t(25 * y), 90});
    rows.push_back(row);
  }
  WriteFile(card, Bmp24Rows(rows));
  std::string error;
  std::unique_ptr<Surface> loaded = DecodePictureFile(card, error);
  ASSERT_TRUE(loaded) << error;
  loaded->SetScale(PixelScale::Whole(2));
  SetSurfaceColorKey(*loaded, 2);

  for (const int steps : {200, 270, 360}) {
    SCOPED_TRACE(steps);
    const PixelScale to = PixelScale::InSteps(steps);
    AheadDecoder ahead;
    ahead.Start({card}, PixelScale::Whole(2), to);
    const auto taken = ahead.Take(card, error);
    ASSERT_TRUE(taken && *taken) << error;
    const Surface wanted = Resampled(*loaded, to);
    EXPECT_EQ((*taken)->Scale(), to);
    EXPECT_EQ((*taken)->Width(), wanted.Width());
    EXPECT_EQ((*taken)->Pixels(), wanted.Pixels());
    EXPECT_TRUE((*taken)->HasColorKey());
  }
  AheadDecoder same;
  same.Start({card}, PixelScale::Whole(2), PixelScale::Whole(2));
  const auto taken = same.Take(card, error);
  ASSERT_TRUE(taken && *taken) << error;
  EXPECT_EQ((*taken)->Scale(), PixelScale::Whole(1));  // the loading gives it its scale
  EXPECT_EQ((*taken)->Width(), 11);
}

}  // namespace
}  // namespace zandivar
