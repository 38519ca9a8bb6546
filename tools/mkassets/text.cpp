/*
 * Turns text and single glyphs into Image pixels through SDL_ttf. A Font owns the opened face, and
 * the render functions borrow its handle, have SDL_ttf draw in white and pass the surface to
 * FromSurface, which keeps the coverage and applies the caller's colour. WithShadow then works on
 * a finished Image and needs no Font.
 */
#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace mkassets {

Font::Font(const std::string& path, int pointSize) {
  // A failed open leaves font_ null, which Ok() reports; check it before using the other methods.
  font_ = TTF_OpenFont(path.c_str(), pointSize);
  if (font_) TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
}

Font::~Font() {
  if (font_) TTF_CloseFont(font_);
}

int Font::Height() const {
  return TTF_FontHeight(font_);
}
int Font::Ascent() const {
  return TTF_FontAscent(font_);
}

bool Font::GlyphBox(unsigned codepoint, int& minX, int& maxX, int& minY, int& maxY) const {
  int advance = 0;
  return TTF_GlyphMetrics32(font_, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0;
}

bool Font::Provides(unsigned codepoint) const {
  return TTF_GlyphIsProvided32(font_, codepoint) != 0;
}

namespace {

// Takes ownership of s and frees it, so callers must not. A null s, as from a failed render, gives
// an empty image.
Image FromSurface(SDL_Surface* s, Rgba c) {
  if (!s) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) return {};
  Image img(argb->w, argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // pitch counts bytes and may include padding, so rows are stepped in bytes.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        static_cast<ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      Rgba p = c;
      // Coverage 51 with c.a 0.5 gives 0.5 * 51 / 255 = 0.1.
      p.a = c.a * static_cast<float>(row[x] >> 24) / 255.0f;
      img.At(x, y) = p;
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return img;
}

}  // namespace

Image RenderText(const Font& font, const std::string& utf8, Rgba c) {
  // Keeps the line height for empty text, which SDL_ttf would not render.
  if (utf8.empty()) return Image(0, font.Height());
  return FromSurface(
      TTF_RenderUTF8_Blended(font.Handle(), utf8.c_str(), SDL_Color{255, 255, 255, 255}), c);
}

Image RenderGlyph(const Font& font, unsigned codepoint, Rgba c) {
  return FromSurface(
      TTF_RenderGlyph32_Blended(font.Handle(), codepoint, SDL_Color{255, 255, 255, 255}), c);
}

int TextWidth(const Font& font, const std::string& utf8) {
  int w = 0, h = 0;
  TTF_SizeUTF8(font.Handle(), utf8.c_str(), &w, &h);
  return w;
}

Image WithShadow(const Image& shape, int dx, int dy, float radius, Rgba c, int pad) {
  Image out(shape.Width() + 2 * pad, shape.Height() + 2 * pad);
  const int r = static_cast<int>(std::ceil(radius));
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      // Largest coverage within the radius (a soft dilation).
      float best = 0;
      for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
          // Looks backwards from the output pixel to its source, hence the subtracted pad and
          // offset.
          const int sx = x - pad - dx + i, sy = y - pad - dy + j;
          if (!shape.Inside(sx, sy)) continue;
          const float dist = std::sqrt(static_cast<float>(i * i + j * j));
          // With radius 2, distance 1 weighs 1, distance 2 weighs 0.5 and the corner at 2.83
          // weighs 0.
          const float w = std::clamp(radius + 0.5f - dist, 0.0f, 1.0f);
          best = std::max(best, shape.At(sx, sy).a * w);
        }
      Rgba s = c;
      s.a = c.a * best;
      out.At(x, y) = s;
    }
  out.Draw(shape, pad, pad);
  return out;
}

}  // namespace mkassets
