#include "platform/decode/picture_decode.h"

#include <SDL.h>
#include <SDL_image.h>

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

std::unique_ptr<Surface> FromSdl(SDL_Surface* loaded, std::string& error) {
  SdlSurfacePtr owned(loaded);
  if (!owned) {
    error = Format(Tr("it cannot be read (%s)"), AsClause(IMG_GetError()));
    return nullptr;
  }
  if (owned->w <= 0 || owned->h <= 0 || owned->w > kMaxSide || owned->h > kMaxSide) {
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

// Decodes the picture in rw (and closes it). Only bitmaps, JPEGs and PNGs
// reach SDL_image: the game's pictures are bitmaps and one JPEG (PNG is for
// looking at screenshots), and SDL_image's other decoders are not handed a
// damaged file (its SVG reader leaks on malformed input).
std::unique_ptr<Surface> Decode(SDL_RWops* rw, std::string& error) {
  if (!IMG_isBMP(rw) && !IMG_isJPG(rw) && !IMG_isPNG(rw)) {
    SDL_RWclose(rw);
    error = Tr("it is not a bitmap, JPEG or PNG file");
    return nullptr;
  }
  if (ClaimsUnusableSize(rw)) {
    SDL_RWclose(rw);
    error = Tr("it has an unusable size");
    return nullptr;
  }
  return FromSdl(IMG_Load_RW(rw, 1), error);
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

bool SaveSurfacePng(const Surface& surface, const std::string& path) {
  SdlSurfacePtr s = ToSdl(surface);
  return s && IMG_SavePNG(s.get(), path.c_str()) == 0;
}

std::vector<uint8_t> EncodeSurfaceBmp(const Surface& surface) {
  // In the file's own order, so the writer copies the rows as they are.
  return EncodeBmp(ToSdl(surface, true).get());
}

}  // namespace zandivar
