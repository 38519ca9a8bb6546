#include "platform/decode/vector_stream.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

namespace zandivar {
namespace {

// The bytes and the write position (the BMP writer goes back to fill in its header).
struct Target {
  std::vector<uint8_t>* Out;
  size_t At;
};
Target& Of(SDL_RWops* rw) {
  return *static_cast<Target*>(rw->hidden.unknown.data1);
}
size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  Target& t = Of(rw);
  const auto* p = static_cast<const uint8_t*>(data);
  const size_t n = size * count;
  if (t.Out->size() < t.At + n) t.Out->resize(t.At + n);
  std::copy(p, p + n, t.Out->begin() + static_cast<std::ptrdiff_t>(t.At));
  t.At += n;
  return count;
}
Sint64 Size(SDL_RWops* rw) {
  return static_cast<Sint64>(Of(rw).Out->size());
}
Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
  const Sint64 from = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(Of(rw).At)
                                              : Size(rw);
  if (from + offset < 0) return -1;
  Of(rw).At = static_cast<size_t>(from + offset);
  return from + offset;
}
size_t Read(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}
int Close(SDL_RWops* rw) {
  delete &Of(rw);
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

SDL_RWops* VectorWriteStream(std::vector<uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->size = Size;
  rw->seek = Seek;
  rw->read = Read;
  rw->write = Write;
  rw->close = Close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = new Target{&out, out.size()};
  return rw;
}

std::vector<uint8_t> EncodeBmp(SDL_Surface* surface) {
  std::vector<uint8_t> out;
  // Room for the whole file at once (a header of at most 138 bytes, rows of
  // whole 4-byte words): written row by row, it would grow and copy again.
  if (surface)
    out.reserve(138 + static_cast<size_t>((surface->w * surface->format->BitsPerPixel + 31) / 32) *
                          4 * static_cast<size_t>(surface->h));
  SDL_RWops* rw = surface ? VectorWriteStream(out) : nullptr;
  if (!rw || SDL_SaveBMP_RW(surface, rw, 1) != 0) out.clear();
  return out;
}

std::vector<uint8_t> EncodeRgb24Bmp(int w, int h, const uint8_t* rgb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb), w, h, 24, w * 3,
                                                      SDL_PIXELFORMAT_RGB24);
  std::vector<uint8_t> out = EncodeBmp(s);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace zandivar
