#include "platform/decode/picture_decode.h"

#include <SDL.h>

#include <csetjmp>
#include <cstring>

#include "platform/decode/picture_libraries.h"
#include "platform/decode/vector_stream.h"
#include "platform/error_text.h"
#include "platform/translation.h"

namespace zandivar {
namespace {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Pictures larger than this are refused rather than allocated.
constexpr int kMaxSide = 8192;

bool UsableSize(int64_t w, int64_t h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}

// SDL allocates the whole picture from a bitmap's header before it reads a
// pixel, so a damaged header could ask for gigabytes: refuse such a header
// first. The stream is left where it was.
bool ClaimsUnusableSize(SDL_RWops* rw) {
  unsigned char h[26] = {};
  const Sint64 start = SDL_RWtell(rw);
  const size_t got = SDL_RWread(rw, h, 1, sizeof h);
  SDL_RWseek(rw, start, RW_SEEK_SET);
  if (got < sizeof h || h[0] != 'B' || h[1] != 'M') return false;
  auto u16 = [&](int i) { return static_cast<uint32_t>(h[i] | h[i + 1] << 8); };
  auto s32 = [&](int i) {
    return static_cast<int64_t>(static_cast<int32_t>(u16(i) | u16(i + 2) << 16));
  };
  const bool core = u16(14) == 12 && u16(16) == 0;  // the old 12-byte header: 16-bit sides
  const int64_t w = core ? u16(18) : s32(18), hgt = core ? u16(20) : s32(22);
  return w > kMaxSide || hgt > kMaxSide || hgt < -kMaxSide;
}

// A bitmap through SDL's own reader (which closes rw).
std::unique_ptr<Surface> DecodeBmp(SDL_RWops* rw, std::string& error) {
  if (ClaimsUnusableSize(rw)) {
    SDL_RWclose(rw);
    error = Tr("it has an unusable size");
    return nullptr;
  }
  SdlSurfacePtr owned(SDL_LoadBMP_RW(rw, 1));
  if (!owned) {
    error = Format(Tr("it cannot be read (%s)"), AsClause(SDL_GetError()));
    return nullptr;
  }
  if (!UsableSize(owned->w, owned->h)) {
    error = Tr("it has an unusable size");
    return nullptr;
  }
  SdlSurfacePtr rgb(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) {
    error = Format(Tr("it cannot be converted (%s)"), AsClause(SDL_GetError()));
    return nullptr;
  }
  auto out = std::make_unique<Surface>(rgb->w, rgb->h);
  SDL_LockSurface(rgb.get());
  for (int y = 0; y < rgb->h; ++y) {
    const auto* in =
        static_cast<const unsigned char*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
    Pixel* row = out->MutableRow(y);
    for (int x = 0; x < rgb->w; ++x) row[x] = Rgb565(in[3 * x], in[3 * x + 1], in[3 * x + 2]);
  }
  SDL_UnlockSurface(rgb.get());
  return out;
}

// libjpeg ends the program on an error unless its error handler jumps back:
// it jumps to the decoder's setjmp with the library's message kept. Warnings
// (a file cut short is finished in grey) are not printed.
struct JpegErrors {
  jpeg_error_mgr Manager;
  std::jmp_buf Back;
  char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->Message);
  std::longjmp(errors->Back, 1);
}

void Quiet(j_common_ptr) {}

// The JPEG's pixels into picture, allocated here once the size is known. Only
// plain data lives between the setjmp and a jump back: the caller owns what
// picture points to, whatever happens. False with a reason in message.
bool RunJpeg(const JpegFunctions& jpeg, const uint8_t* data, size_t size, Surface*& picture,
             JpegErrors& errors, bool& unusable) {
  jpeg_decompress_struct info;
  info.err = jpeg.StdError(&errors.Manager);
  errors.Manager.error_exit = JumpBack;
  errors.Manager.output_message = Quiet;
  if (setjmp(errors.Back)) {
    jpeg.DestroyDecompress(&info);
    return false;
  }
  jpeg.CreateDecompress(&info, JPEG_LIB_VERSION, sizeof info);
  jpeg.MemSrc(&info, data, static_cast<unsigned long>(size));
  jpeg.ReadHeader(&info, TRUE);
  info.out_color_space = JCS_RGB;
  if (!UsableSize(info.image_width, info.image_height)) {
    unusable = true;
    jpeg.DestroyDecompress(&info);
    return false;
  }
  jpeg.StartDecompress(&info);
  JSAMPARRAY line = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                              info.output_width * info.output_components, 1);
  picture = new Surface(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    Pixel* row = picture->MutableRow(static_cast<int>(info.output_scanline));
    jpeg.ReadScanlines(&info, line, 1);
    const unsigned char* in = line[0];
    for (int x = 0; x < picture->Width(); ++x)
      row[x] = Rgb565(in[3 * x], in[3 * x + 1], in[3 * x + 2]);
  }
  jpeg.FinishDecompress(&info);
  jpeg.DestroyDecompress(&info);
  return true;
}

std::unique_ptr<Surface> DecodeJpeg(const std::vector<uint8_t>& bytes, std::string& error) {
  const JpegLibrary jpeg;
  if (!jpeg) {
    error = jpeg.Error();
    return nullptr;
  }
  Surface* picture = nullptr;
  JpegErrors errors{};
  bool unusable = false;
  const bool ok = RunJpeg(*jpeg, bytes.data(), bytes.size(), picture, errors, unusable);
  std::unique_ptr<Surface> owned(picture);
  if (ok) return owned;
  error = unusable ? Tr("it has an unusable size")
                   : Format(Tr("it cannot be read (%s)"), AsClause(errors.Message));
  return nullptr;
}

// A PNG into out, its reading begun by begin(png, image) (from memory or a
// file). The simple interface of libpng reports errors in the image's message
// and never jumps out of the caller. The whole picture is allocated before a
// row is read, so its size is bounded by pixels too (a 4x frame has 7.7
// million).
template <typename Begin>
bool ReadPngRgba(Begin begin, RgbaPicture& out, std::string& error) {
  const PngLibrary png;
  if (!png) {
    error = png.Error();
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!begin(*png, image)) {
    error = Format(Tr("it cannot be read (%s)"), AsClause(image.message));
    return false;
  }
  constexpr int64_t kMaxPixels = int64_t{1} << 24;
  if (!UsableSize(image.width, image.height) || int64_t{image.width} * image.height > kMaxPixels) {
    png->Free(&image);
    error = Tr("it has an unusable size");
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  out.Width = static_cast<int>(image.width);
  out.Height = static_cast<int>(image.height);
  out.Pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png->FinishRead(&image, nullptr, out.Pixels.data(), 0, nullptr)) {
    error = Format(Tr("it cannot be read (%s)"), AsClause(image.message));
    png->Free(&image);
    return false;
  }
  return true;
}

std::unique_ptr<Surface> DecodePng(const std::vector<uint8_t>& bytes, std::string& error) {
  RgbaPicture rgba;
  const auto fromMemory = [&bytes](const PngFunctions& png, png_image& image) {
    return png.BeginReadFromMemory(&image, bytes.data(), bytes.size()) != 0;
  };
  if (!ReadPngRgba(fromMemory, rgba, error)) return nullptr;
  // Alpha is dropped, not blended: PNGs here are frames, which have none.
  auto out = std::make_unique<Surface>(rgba.Width, rgba.Height);
  for (int y = 0; y < rgba.Height; ++y) {
    const uint8_t* in = rgba.Pixels.data() + static_cast<size_t>(y) * rgba.Width * 4;
    Pixel* row = out->MutableRow(y);
    for (int x = 0; x < rgba.Width; ++x) row[x] = Rgb565(in[4 * x], in[4 * x + 1], in[4 * x + 2]);
  }
  return out;
}

// The rest of rw from where it stands (and closes it).
std::vector<uint8_t> ReadAll(SDL_RWops* rw) {
  std::vector<uint8_t> bytes;
  uint8_t chunk[16384];
  for (size_t got; (got = SDL_RWread(rw, chunk, 1, sizeof chunk)) > 0;)
    bytes.insert(bytes.end(), chunk, chunk + got);
  SDL_RWclose(rw);
  return bytes;
}

// Decodes the picture in rw (and closes it), told by its first bytes. The
// game's pictures are bitmaps and one JPEG; PNG is for looking at frames.
// A bitmap can be large and is read as a stream; the others are compressed
// and read whole first.
std::unique_ptr<Surface> Decode(SDL_RWops* rw, std::string& error) {
  static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  uint8_t head[8] = {};
  const Sint64 start = SDL_RWtell(rw);
  const size_t got = SDL_RWread(rw, head, 1, sizeof head);
  SDL_RWseek(rw, start, RW_SEEK_SET);
  if (got >= 2 && head[0] == 'B' && head[1] == 'M') return DecodeBmp(rw, error);
  if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
    return DecodeJpeg(ReadAll(rw), error);
  if (got == sizeof head && std::memcmp(head, kPngSignature, sizeof head) == 0)
    return DecodePng(ReadAll(rw), error);
  SDL_RWclose(rw);
  error = Tr("it is not a bitmap, JPEG or PNG file");
  return nullptr;
}

// 24 bits a pixel, red first or (bgr, the order a BMP file keeps) blue first.
SdlSurfacePtr ToSdl(const Surface& surface, bool bgr = false) {
  SdlSurfacePtr s(
      SDL_CreateRGBSurfaceWithFormat(0, surface.Width(), surface.Height(), 24,
                                     bgr ? SDL_PIXELFORMAT_BGR24 : SDL_PIXELFORMAT_RGB24));
  if (!s) return s;
  const int r = bgr ? 2 : 0, b = 2 - r;
  for (int y = 0; y < surface.Height(); ++y) {
    auto* out = static_cast<unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    const Pixel* row = surface.Row(y);
    for (int x = 0; x < surface.Width(); ++x)
      ExpandRgb565(row[x], out[3 * x + r], out[3 * x + 1], out[3 * x + b]);
  }
  return s;
}

}  // namespace

void ExpandRgb565(Pixel p, unsigned char& r, unsigned char& g, unsigned char& b) {
  const unsigned r5 = (p >> 11) & 31, g6 = (p >> 5) & 63, b5 = p & 31;
  r = static_cast<unsigned char>((r5 << 3) | (r5 >> 2));
  g = static_cast<unsigned char>((g6 << 2) | (g6 >> 4));
  b = static_cast<unsigned char>((b5 << 3) | (b5 >> 2));
}

std::unique_ptr<Surface> DecodePictureFile(const std::string& path, std::string& error) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    error = Tr("it is missing or cannot be opened");
    return nullptr;
  }
  return Decode(rw, error);
}

std::unique_ptr<Surface> DecodePictureBytes(const void* data, size_t size, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) {
    error = Tr("it cannot be read");
    return nullptr;
  }
  return Decode(rw, error);
}

bool ReadPngFile(const std::string& path, RgbaPicture& out, std::string& error) {
  const auto fromFile = [&path](const PngFunctions& png, png_image& image) {
    return png.BeginReadFromFile(&image, path.c_str()) != 0;
  };
  return ReadPngRgba(fromFile, out, error);
}

bool SaveSurfacePng(const Surface& surface, const std::string& path) {
  const PngLibrary png;
  SdlSurfacePtr s = ToSdl(surface);
  if (!png || !s) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(s->w);
  image.height = static_cast<png_uint_32>(s->h);
  image.format = PNG_FORMAT_RGB;
  return png->WriteToFile(&image, path.c_str(), 0, s->pixels, s->pitch, nullptr) != 0;
}

std::vector<uint8_t> EncodeSurfaceBmp(const Surface& surface) {
  // In the file's own order, so the writer copies the rows as they are.
  return EncodeBmp(ToSdl(surface, true).get());
}

}  // namespace zandivar
