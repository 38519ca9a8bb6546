/*
 * Supplies the pixel work for building assets: sampling and noise, antialiased shapes, flattening
 * to 8-bit colour and encoding to file bytes. Drawing happens on float images whose colour is kept
 * apart from alpha, so code that averages pixels weights them by alpha and divides it out again. A
 * finished image passes through a flatten function to an encoder, or straight to EncodePng when
 * its alpha is to be kept, and the bytes then go to WriteFile. The encoders based on SDL report
 * failure as an empty vector.
 */
#include "image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/decode/vector_stream.h"

namespace mkassets {

// Bilinear sampling with pixel centres at half coordinates: fx = 2.5 falls exactly on column 2.
// Neighbours outside the image add nothing, so alpha fades out at the border.
Rgba Image::Sample(float fx, float fy) const {
  const float x = fx - 0.5f, y = fy - 0.5f;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float tx = x - static_cast<float>(x0), ty = y - static_cast<float>(y0);
  // Premultiplied interpolation, so clear neighbours do not darken the edges.
  float r = 0, g = 0, b = 0, a = 0;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      const float w = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
      if (w <= 0 || !Inside(x0 + i, y0 + j)) continue;
      const Rgba& p = At(x0 + i, y0 + j);
      r += p.r * p.a * w;
      g += p.g * p.a * w;
      b += p.b * p.a * w;
      a += p.a * w;
    }
  // Without any coverage there is no colour to recover, and the division below would be by zero.
  if (a <= 0) return {};
  return {r / a, g / a, b / a, a};
}

void FillRoundedRect(Image& img, float x0, float y0, float x1, float y1, float radius, Rgba c) {
  // The box reaches a pixel beyond the shape to include its soft edge, and is clipped to the
  // image.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(img.Width(), static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(img.Height(), static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      const float d = RoundedRectDistance(static_cast<float>(x) + 0.5f,
                                          static_cast<float>(y) + 0.5f, x0, y0, x1, y1, radius);
      img.Blend(x, y, c, CoverageFromDistance(d));
    }
}

void StrokeRoundedRect(Image& img, float x0, float y0, float x1, float y1, float radius,
                       float thickness, Rgba c) {
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      const float d = RoundedRectDistance(static_cast<float>(x) + 0.5f,
                                          static_cast<float>(y) + 0.5f, x0, y0, x1, y1, radius);
      // Inside the outer edge and outside the inner one.
      const float cover = std::min(CoverageFromDistance(d), CoverageFromDistance(-d - thickness));
      img.Blend(x, y, c, cover);
    }
}

void DrawLine(Image& img, float x0, float y0, float x1, float y1, float width, Rgba c) {
  const float dx = x1 - x0, dy = y1 - y0;
  // The lower bound keeps a line of zero length from dividing by zero; it comes out as a dot.
  const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
  const int bx0 = std::max(0, static_cast<int>(std::min(x0, x1) - width) - 1);
  const int by0 = std::max(0, static_cast<int>(std::min(y0, y1) - width) - 1);
  const int bx1 = std::min(img.Width(), static_cast<int>(std::max(x0, x1) + width) + 2);
  const int by1 = std::min(img.Height(), static_cast<int>(std::max(y0, y1) + width) + 2);
  for (int y = by0; y < by1; ++y)
    for (int x = bx0; x < bx1; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // The position of the nearest point along the line. Clamping it to the end points gives the
      // line round caps.
      const float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f);
      const float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
      const float d = std::sqrt(ex * ex + ey * ey) - width / 2;
      img.Blend(x, y, c, CoverageFromDistance(d));
    }
}

// Fills a lattice of cells x cells random values, stored row by row. cells must be positive, as At
// takes remainders by it.
ValueNoise::ValueNoise(uint64_t seed, int cells)
    : n_(cells), v_(static_cast<size_t>(cells) * cells) {
  Noise rng(seed);
  for (float& v : v_) v = static_cast<float>(rng.Signed());
}

float ValueNoise::At(float x, float y) const {
  // x, y in lattice units; the lattice wraps around.
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float tx = x - static_cast<float>(xi), ty = y - static_cast<float>(yi);
  // Smoothstep easing, 0.25 becoming about 0.156, flattens the slope at the lattice points so that
  // no creases show between cells.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto v = [&](int i, int j) {
    // The remainder of a negative number is negative in C++, hence the second step: with n_ = 8,
    // index -1 gives -1 + 8 = 7.
    const int a = ((i % n_) + n_) % n_, b = ((j % n_) + n_) % n_;
    return v_[static_cast<size_t>(b) * n_ + a];
  };
  const float top = v(xi, yi) + (v(xi + 1, yi) - v(xi, yi)) * tx;
  const float bottom = v(xi, yi + 1) + (v(xi + 1, yi + 1) - v(xi, yi + 1)) * tx;
  return top + (bottom - top) * ty;
}

Rgb8 ToRgb8(const Rgba& c) {
  auto q = [](float v) {
    // Clamping comes first, since a value outside 0..1 would wrap in the 8-bit cast. 0.5 becomes
    // 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return {q(c.r), q(c.g), q(c.b)};
}

// Moves colours off the magenta key. In 5-6-5 bit colour, red and blue from 248 up and green below
// 4 all collapse to pure magenta, so such a pixel would turn clear; green 4 is the smallest value
// that survives as 1 in six bits.
Rgb8 KeySafe(Rgb8 c) {
  if (c.r >= 248 && c.g < 4 && c.b >= 248) c.g = 4;
  return c;
}

// Reduces alpha to a yes or no: pixels below the threshold become the magenta key, the rest are
// laid over the matte. The matte colour therefore shows in the soft edges that are kept.
std::vector<Rgb8> FlattenKeyed(const Image& img, Rgba matte, float threshold) {
  std::vector<Rgb8> out;
  out.reserve(static_cast<size_t>(img.Width()) * img.Height());
  // The matte has to be opaque, because the result has no alpha left.
  matte.a = 1;
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      const Rgba& p = img.At(x, y);
      if (p.a < threshold)
        out.push_back({255, 0, 255});
      else
        out.push_back(KeySafe(ToRgb8(Over(p, matte))));
    }
  return out;
}

std::vector<Rgb8> FlattenOpaque(const Image& img) {
  std::vector<Rgb8> out;
  out.reserve(static_cast<size_t>(img.Width()) * img.Height());
  // Clear areas come out black, and no colour is reserved as a key.
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) out.push_back(ToRgb8(Over(img.At(x, y), {0, 0, 0, 1})));
  return out;
}

// px must hold w x h pixels, row by row.
std::vector<uint8_t> EncodeBmp(int w, int h, const std::vector<Rgb8>& px) {
  std::vector<uint8_t> rgb;
  rgb.reserve(px.size() * 3);
  for (const Rgb8& c : px) rgb.insert(rgb.end(), {c.r, c.g, c.b});
  return zandivar::EncodeRgb24Bmp(w, h, rgb.data());
}

namespace {

// The bytes that save writes for an RGB24 surface of px.
template <typename Save>
std::vector<uint8_t> EncodeRgb(int w, int h, const std::vector<Rgb8>& px, Save save) {
  std::vector<uint8_t> rgb;
  rgb.reserve(px.size() * 3);
  for (const Rgb8& c : px) rgb.insert(rgb.end(), {c.r, c.g, c.b});
  // The surface borrows the memory of rgb, which must outlive it. The rows are packed without
  // padding, hence the pitch of w * 3.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
  std::vector<uint8_t> out;
  if (!s) return out;
  SDL_RWops* rw = zandivar::VectorWriteStream(out);
  // A failed save may leave part of a file in out, so it is cleared and the caller sees either a
  // whole picture or nothing.
  if (!rw || save(s, rw) != 0) out.clear();
  SDL_FreeSurface(s);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodeJpeg(int w, int h, const std::vector<Rgb8>& px, int quality) {
  // The 1 tells SDL_image to close the stream after saving, so EncodeRgb frees only the surface.
  return EncodeRgb(
      w, h, px, [&](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, quality); });
}

std::vector<uint8_t> EncodeRgbPng(int w, int h, const std::vector<Rgb8>& px) {
  return EncodeRgb(w, h, px,
                   [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::vector<uint8_t> EncodePng(const Image& img) {
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(img.Width()) * img.Height() * 4);
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      const Rgba& p = img.At(x, y);
      const Rgb8 c = ToRgb8(p);
      // Colour is stored without multiplying it by alpha, as PNG expects.
      rgba.insert(
          rgba.end(),
          {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255))});
    }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), img.Width(), img.Height(), 32,
                                                      img.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  std::vector<uint8_t> out;
  if (!s) return out;
  SDL_RWops* rw = zandivar::VectorWriteStream(out);
  if (!rw || IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
  SDL_FreeSurface(s);
  return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even after a short write. The result of fclose counts too, because buffered
  // bytes may fail only then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace mkassets

namespace mkassets {

namespace {
// Even-odd test that counts the edges crossed to the right of the point. j trails i and starts at
// the last point, which closes the outline.
bool InsidePolygon(const std::vector<Point>& poly, float x, float y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point& a = poly[i];
    const Point& b = poly[j];
    // The first comparison takes an edge only if its ends lie on different sides of y. This skips
    // horizontal edges, which would divide by zero, and counts a shared corner once.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}
}  // namespace

void FillPolygon(Image& img, const std::vector<Point>& poly, Rgba c) {
  if (poly.size() < 3) return;
  float minX = poly[0].x, maxX = poly[0].x, minY = poly[0].y, maxY = poly[0].y;
  for (const Point& p : poly) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  for (int y = std::max(0, static_cast<int>(minY));
       y < std::min(img.Height(), static_cast<int>(maxY) + 2); ++y)
    for (int x = std::max(0, static_cast<int>(minX));
         x < std::min(img.Width(), static_cast<int>(maxX) + 2); ++x) {
      // Coverage comes from a 4 x 4 grid of samples in the pixel: 8 hits give 0.5.
      int hits = 0;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
          hits += InsidePolygon(poly, static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / 4,
                                static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / 4);
      img.Blend(x, y, c, static_cast<float>(hits) / 16.0f);
    }
}

// Draws src centred on (cx, cy), turned clockwise for positive degrees. It walks over the target
// pixels and looks each one up in the source, so enlarging leaves no holes. scale must not be
// zero.
void DrawTransformed(Image& dst, const Image& src, float cx, float cy, float scale, float degrees) {
  const float rad = degrees * 3.14159265f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float hw = static_cast<float>(src.Width()) / 2, hh = static_cast<float>(src.Height()) / 2;
  // Half the diagonal covers the picture at any angle; 2 more pixels leave room for the soft edge.
  const float reach = std::sqrt(hw * hw + hh * hh) * scale + 2;
  for (int y = std::max(0, static_cast<int>(cy - reach));
       y < std::min(dst.Height(), static_cast<int>(cy + reach)); ++y)
    for (int x = std::max(0, static_cast<int>(cx - reach));
         x < std::min(dst.Width(), static_cast<int>(cx + reach)); ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
          const float px = static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / 3 - cx;
          const float py = static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / 3 - cy;
          // Inverse rotation, then inverse scale.
          const float sx = (c * px + s * py) / scale + hw, sy = (-s * px + c * py) / scale + hh;
          const Rgba p = src.Sample(sx, sy);
          r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
        }
      if (a <= 0) continue;
      // Colour is divided by the summed alpha but alpha by the 9 samples: with 3 opaque samples
      // the colour stays full and alpha is 1/3.
      dst.Blend(x, y, {r / a, g / a, b / a, a / 9});
    }
}

// A quarter turn anticlockwise, with width and height exchanged. In a 4 x 2 image the top right
// pixel (3, 0) moves to (0, 0).
Image RotateLeft(const Image& src) {
  Image out(src.Height(), src.Width());
  for (int y = 0; y < src.Height(); ++y)
    for (int x = 0; x < src.Width(); ++x) out.At(y, src.Width() - 1 - x) = src.At(x, y);
  return out;
}

}  // namespace mkassets
