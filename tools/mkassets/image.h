#pragma once

// Pictures as the builder draws them: straight (not premultiplied) RGBA floats
// in 0..1, composited with "over"; written out as keyed 24-bit BMP, JPEG or PNG.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace mkassets {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

inline Rgba Rgb(int r, int g, int b, float a = 1.0f) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, a};
}

inline Rgba Mix(const Rgba& x, const Rgba& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

// src over dst.
inline Rgba Over(const Rgba& src, const Rgba& dst) {
  const float a = src.a + dst.a * (1 - src.a);
  if (a <= 0) return {};
  auto ch = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

class Image {
 public:
  Image() = default;
  Image(int w, int h, Rgba fill = {}) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

  int Width() const { return w_; }
  int Height() const { return h_; }
  Rgba& At(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  const Rgba& At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

  // Composites c over the pixel, scaled by coverage.
  void Blend(int x, int y, Rgba c, float coverage = 1.0f) {
    if (!Inside(x, y) || coverage <= 0) return;
    c.a *= std::min(coverage, 1.0f);
    At(x, y) = Over(c, At(x, y));
  }
  // Composites all of src over this image with its top-left at (x, y).
  void Draw(const Image& src, int x, int y, float opacity = 1.0f) {
    for (int sy = 0; sy < src.h_; ++sy)
      for (int sx = 0; sx < src.w_; ++sx) Blend(x + sx, y + sy, src.At(sx, sy), opacity);
  }
  Image Crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (Inside(x + i, y + j)) out.At(i, j) = At(x + i, y + j);
    return out;
  }
  // Bilinear sample at a continuous position (pixel centres at +0.5); outside is clear.
  Rgba Sample(float fx, float fy) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<Rgba> px_;
};

// Signed distance to a rounded rectangle (negative inside).
inline float RoundedRectDistance(float px, float py, float x0, float y0, float x1, float y1,
                                 float radius) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Coverage of a pixel by a shape from its signed distance at the centre.
inline float CoverageFromDistance(float d) {
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Fills a rounded rectangle (pixel edges in continuous coordinates) with anti-aliased edges.
void FillRoundedRect(Image& img, float x0, float y0, float x1, float y1, float radius, Rgba c);
// A ring of the given thickness just inside the rounded rectangle's edge.
void StrokeRoundedRect(Image& img, float x0, float y0, float x1, float y1, float radius,
                       float thickness, Rgba c);
// An anti-aliased line of the given width.
void DrawLine(Image& img, float x0, float y0, float x1, float y1, float width, Rgba c);

// Deterministic noise (same numbers on every machine).
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [-1, 1).
  double Signed() { return Uniform() * 2.0 - 1.0; }

 private:
  uint64_t state_;
};

// Smooth value noise over a lattice of the given cell size, values in [-1, 1].
class ValueNoise {
 public:
  ValueNoise(uint64_t seed, int cells);
  float At(float x, float y) const;

 private:
  int n_;
  std::vector<float> v_;
};

// 8-bit RGB of a colour; keyed output turns a colour that would reduce to the
// magenta key in RGB565 into a near neighbour, so it never turns transparent.
struct Rgb8 {
  uint8_t r, g, b;
};
Rgb8 ToRgb8(const Rgba& c);
Rgb8 KeySafe(Rgb8 c);

// Flattens a picture for a magenta-keyed bitmap: pixels with alpha below
// threshold become magenta; the others are composited over matte.
std::vector<Rgb8> FlattenKeyed(const Image& img, Rgba matte, float threshold = 0.5f);
// Flattens an opaque picture (alpha ignored, composited over black).
std::vector<Rgb8> FlattenOpaque(const Image& img);

// 24-bit bottom-up Windows bitmap bytes.
std::vector<uint8_t> EncodeBmp(int w, int h, const std::vector<Rgb8>& px);
// JPEG and PNG bytes through SDL_image; PNG keeps alpha.
std::vector<uint8_t> EncodeJpeg(int w, int h, const std::vector<Rgb8>& px, int quality);
std::vector<uint8_t> EncodePng(const Image& img);
// A lossless RGB PNG of flattened pixels (a keyed picture, far smaller than its bitmap).
std::vector<uint8_t> EncodeRgbPng(int w, int h, const std::vector<Rgb8>& px);

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace mkassets

namespace mkassets {

struct Point {
  float x, y;
};
// Fills a polygon with 4 x 4 supersampling (even-odd rule).
void FillPolygon(Image& img, const std::vector<Point>& poly, Rgba c);
// Rotates and scales src about its centre, placing that centre at (cx, cy) in dst.
void DrawTransformed(Image& dst, const Image& src, float cx, float cy, float scale, float degrees);
// Turns an image a quarter turn anticlockwise.
Image RotateLeft(const Image& src);

}  // namespace mkassets
