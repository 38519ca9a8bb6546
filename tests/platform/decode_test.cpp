#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/decode/picture_decode.h"

namespace zandivar {
namespace {

// A 24-bit bottom-up BMP of one row of pixels given as (r, g, b).
std::vector<uint8_t> Bmp24(const std::vector<std::array<uint8_t, 3>>& row) {
  const uint32_t w = static_cast<uint32_t>(row.size());
  const uint32_t stride = (w * 3 + 3) & ~3u;
  const uint32_t size = 54 + stride;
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
  put32(22, 1);
  b[26] = 1;
  b[28] = 24;
  put32(34, stride);
  for (uint32_t x = 0; x < w; ++x) {
    b[54 + 3 * x] = row[x][2];
    b[54 + 3 * x + 1] = row[x][1];
    b[54 + 3 * x + 2] = row[x][0];
  }
  return b;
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

}  // namespace
}  // namespace zandivar
