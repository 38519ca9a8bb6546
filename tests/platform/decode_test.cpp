#include <gtest/gtest.h>
#include <jpeglib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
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

// Red and blue keep five bits and green six. So 250 and 252 both become 31 and green 3 becomes 0,
// the same as 255, 0, 255, while red 247 becomes 30.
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
  // Twenty bytes end inside the 54 bytes of headers, before any pixel.
  EXPECT_FALSE(DecodePictureBytes(bytes.data(), 20, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(DecodePictureFile("/nonexistent/picture.bmp", error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// A baseline JPEG of w x h pixels of one colour, at the best quality.
std::vector<uint8_t> Jpeg(int w, int h, std::array<uint8_t, 3> rgb) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < w; ++x) row.insert(row.end(), rgb.begin(), rgb.end());
  JSAMPROW line = row.data();
  while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, &line, 1);
  jpeg_finish_compress(&info);
  std::vector<uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

// Where a marker (FF then kind) starts; 0 when there is none.
size_t Marker(const std::vector<uint8_t>& jpeg, uint8_t kind) {
  for (size_t i = 0; i + 1 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == kind) return i;
  return 0;
}

TEST(DecodePicture, JpegDecodesToItsSizeAndColour) {
  const auto bytes = Jpeg(24, 10, {32, 200, 96});
  std::string error;
  const auto s = DecodePictureBytes(bytes.data(), bytes.size(), error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->Width(), 24);
  EXPECT_EQ(s->Height(), 10);
  unsigned char r, g, b;
  ExpandRgb565(s->Row(9)[23], r, g, b);
  EXPECT_NEAR(r, 32, 12);
  EXPECT_NEAR(g, 200, 12);
  EXPECT_NEAR(b, 96, 12);
}

// libjpeg ends the program on a fatal error unless told otherwise: a damaged
// JPEG must come back refused with libjpeg's reason, every time.
TEST(DecodePicture, DamagedJpegsAreRefusedWithAReason) {
  const auto good = Jpeg(256, 64, {10, 20, 30});
  // The frame header: FF C0, length, precision, then rows and columns.
  const size_t frame = Marker(good, 0xC0) + 5, scan = Marker(good, 0xDA);
  ASSERT_GT(scan, frame);
  auto noWidth = good, hugeRows = good, noScan = good;
  noWidth[frame + 2] = noWidth[frame + 3] = 0;
  hugeRows[frame] = 0xEA;  // 60,000 rows and more
  noScan.resize(frame + 8);
  const std::vector<uint8_t> soiOnly = {0xFF, 0xD8, 0xFF};
  auto garbage = soiOnly;
  for (int i = 0; i < 64; ++i) garbage.push_back(static_cast<uint8_t>(i * 37));
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* says;
  } cases[] = {{"a frame of no width", noWidth, "cannot be read"},
               {"a frame of 60,000 rows", hugeRows, "unusable size"},
               {"headers cut before the scan", noScan, "cannot be read"},
               {"the start marker alone", soiOnly, "cannot be read"},
               {"garbage after the start marker", garbage, "cannot be read"}};
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodePictureBytes(c.bytes.data(), c.bytes.size(), error)) << c.what;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    if (std::string(c.says) == "cannot be read") {
      EXPECT_GT(error.size(), 20u) << c.what << ": libjpeg's reason is missing";
    }
  }
  // Cut inside the scan, the picture is finished in grey, as a viewer shows it.
  const auto cut = std::vector<uint8_t>(good.begin(), good.begin() + (scan + good.size()) / 2);
  std::string error;
  const auto s = DecodePictureBytes(cut.data(), cut.size(), error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->Height(), 64);
}

// A frame written as PNG reads back to the same pixels, through the picture
// decoder and, alpha opaque, as the window icon is read.
TEST(DecodePicture, PngWrittenReadsBackTheSamePixels) {
  TempFolder folder;
  Surface frame(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      frame.MutableRow(y)[x] = static_cast<Pixel>(x * 0x1234 + y * 0x0F0F);
  const std::string path = folder.File("frame.png");
  ASSERT_TRUE(SaveSurfacePng(frame, path));
  std::string error;
  const auto back = DecodePictureFile(path, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->Pixels(), frame.Pixels());

  RgbaPicture icon;
  ASSERT_TRUE(ReadPngFile(path, icon, error)) << error;
  ASSERT_EQ(icon.Width, 5);
  ASSERT_EQ(icon.Height, 3);
  unsigned char r, g, b;
  ExpandRgb565(frame.Row(2)[4], r, g, b);
  const uint8_t* last = &icon.Pixels[(2 * 5 + 4) * 4];
  EXPECT_EQ((std::array<uint8_t, 4>{last[0], last[1], last[2], last[3]}),
            (std::array<uint8_t, 4>{r, g, b, 255}));

  // Cut short, or not there: refused with a reason.
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  bytes.resize(bytes.size() - 20);
  EXPECT_FALSE(DecodePictureBytes(bytes.data(), bytes.size(), error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(ReadPngFile(folder.File("missing.png"), icon, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(SaveSurfacePng(frame, folder.File("no/such/folder.png")));
}

// Decoded ahead, each listed file gives exactly what decoding it then would
// give, errors included, once for each time it is listed.
TEST(AheadDecoder, HandsOverWhatDecodingTheFileWouldGive) {
  TempFolder folder;
  const std::string good = folder.File("good.bmp"), broken = folder.File("broken.bmp");
  const auto bytes = Bmp24({{1, 2, 3}, {200, 100, 50}});
  // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
  // before it is decoded.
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
    // Take answers on two levels: the outer value says the file was listed, the inner pointer is
    // null when its decoding failed.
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
