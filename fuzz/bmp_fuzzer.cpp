// Arbitrary bytes through the picture decoder every bitmap, card face and font
// sheet goes through (and the JPEG table picture, and PNG): a picture either decodes
// to a surface of a usable size or is refused with a reason. A decoded picture
// is then keyed and blitted onto a back buffer at a place taken from the
// input, as the table drawing does with every picture.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/decode/picture_decode.h"
#include "platform/decode/picture_libraries.h"
#include "platform/surface.h"

namespace {

volatile int g_sink;

// SDL, libjpeg and libpng are the system's uninstrumented builds, so the
// fuzzer sees no coverage inside them. These branches on a header stand in: an
// input with a new layout (header kind, bits per pixel, compression) or a new
// outcome counts as new, and every seed stays in the corpus.
void NoteLayout(const uint8_t* d, size_t n, const zandivar::Surface* s) {
  int v = s ? 1 : 2;
  if (n >= 34 && d[0] == 'B' && d[1] == 'M') {
    switch (d[14]) {
      case 12:
        v += 10;
        break;
      case 40:
        v += 20;
        break;
      case 52:
        v += 30;
        break;
      case 56:
        v += 40;
        break;
      case 108:
        v += 50;
        break;
      case 124:
        v += 60;
        break;
      default:
        v += 70;
        break;
    }
    const unsigned bits = n >= 30 ? (d[28] | d[29] << 8) : 0;
    switch (bits) {
      case 1:
        v += 100;
        break;
      case 4:
        v += 200;
        break;
      case 8:
        v += 300;
        break;
      case 16:
        v += 400;
        break;
      case 24:
        v += 500;
        break;
      case 32:
        v += 600;
        break;
      default:
        v += 700;
        break;
    }
    switch (d[30]) {
      case 0:
        v += 1000;
        break;
      case 1:
        v += 2000;
        break;
      case 2:
        v += 3000;
        break;
      case 3:
        v += 4000;
        break;
      default:
        v += 5000;
        break;
    }
    if (d[31] | d[32] | d[33]) v += 10000;
  } else if (n >= 2 && d[0] == 0xFF && d[1] == 0xD8) {
    v += 20000;
  } else if (n >= 8 && d[0] == 0x89 && d[1] == 'P') {
    v += 30000;
  }
  if (s) {
    if (s->Width() == 1 || s->Height() == 1)
      v += 100000;
    else if (s->Width() > 256 || s->Height() > 256)
      v += 200000;
  }
  g_sink = v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zandivar;
  // Held for the whole run: each input then shares the open libraries, as the
  // game's decodes of one start do, instead of opening them anew.
  static const JpegLibrary jpeg;
  static const PngLibrary png;
  std::string error;
  std::unique_ptr<Surface> picture = DecodePictureBytes(data, size, error);
  NoteLayout(data, size, picture.get());
  if (!picture) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  if (picture->Width() <= 0 || picture->Height() <= 0 ||
      picture->Pixels().size() !=
          static_cast<size_t>(picture->Width()) * static_cast<size_t>(picture->Height()))
    std::abort();

  // Where to draw it, from the last bytes: anywhere around the screen.
  int32_t place[2] = {0, 0};
  if (size >= 8) std::memcpy(place, data + size - 8, 8);
  const int32_t x = place[0] % 1000 - 100, y = place[1] % 800 - 100;

  static Surface back(800, 600);
  back.ClipRect = {0, 0, 800, 600};
  // 0 no key, 1 black, 2 magenta, 3 a mode that changes nothing.
  const int mode = size >= 9 ? data[size - 9] & 3 : 0;
  SetSurfaceColorKey(*picture, mode);
  ClippedBlit(*picture, back, EmptyRect, x, y, mode ? -1 : 0);
  ClippedBlit(*picture, back, Rect{1, 1, picture->Width() - 1, picture->Height() - 1}, x, y,
              mode ? -1 : 0);
  return 0;
}
