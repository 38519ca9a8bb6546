#include "platform/decode/picture_decode.h"

#include <SDL.h>
#include <SDL_image.h>

namespace zandivar {
namespace {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Pictures larger than this are refused rather than allocated.
constexpr int kMaxSide = 8192;

std::unique_ptr<Surface> FromSdl(SDL_Surface* loaded, std::string& error) {
  SdlSurfacePtr owned(loaded);
  if (!owned) {
    error = std::string("The picture could not be read: ") + IMG_GetError();
    return nullptr;
  }
  if (owned->w <= 0 || owned->h <= 0 || owned->w > kMaxSide || owned->h > kMaxSide) {
    error = "The picture has an unusable size.";
    return nullptr;
  }
  SdlSurfacePtr rgb(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) {
    error = std::string("The picture could not be converted: ") + SDL_GetError();
    return nullptr;
  }
  auto out = std::make_unique<Surface>(rgb->w, rgb->h);
  SDL_LockSurface(rgb.get());
  for (int y = 0; y < rgb->h; ++y) {
    const auto* in = static_cast<const unsigned char*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
    Pixel* row = out->MutableRow(y);
    for (int x = 0; x < rgb->w; ++x) row[x] = Rgb565(in[3 * x], in[3 * x + 1], in[3 * x + 2]);
  }
  SDL_UnlockSurface(rgb.get());
  return out;
}

SdlSurfacePtr ToSdl(const Surface& surface) {
  SdlSurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, surface.Width(), surface.Height(), 24,
                                                 SDL_PIXELFORMAT_RGB24));
  if (!s) return s;
  for (int y = 0; y < surface.Height(); ++y) {
    auto* out = static_cast<unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    const Pixel* row = surface.Row(y);
    for (int x = 0; x < surface.Width(); ++x) ExpandRgb565(row[x], out[3 * x], out[3 * x + 1], out[3 * x + 2]);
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
    error = "File not found: " + path;
    return nullptr;
  }
  return FromSdl(IMG_Load_RW(rw, 1), error);
}

std::unique_ptr<Surface> DecodePictureBytes(const void* data, size_t size, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) {
    error = "The picture could not be read.";
    return nullptr;
  }
  return FromSdl(IMG_Load_RW(rw, 1), error);
}

bool SaveSurfacePng(const Surface& surface, const std::string& path) {
  SdlSurfacePtr s = ToSdl(surface);
  return s && IMG_SavePNG(s.get(), path.c_str()) == 0;
}

bool SaveSurfaceBmp(const Surface& surface, const std::string& path) {
  SdlSurfacePtr s = ToSdl(surface);
  return s && SDL_SaveBMP(s.get(), path.c_str()) == 0;
}

}  // namespace zandivar
