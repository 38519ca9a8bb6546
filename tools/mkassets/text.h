#pragma once

#include <string>

#include "image.h"

typedef struct _TTF_Font TTF_Font;

namespace mkassets {

// A TrueType/OpenType face at one size, through SDL_ttf.
class Font {
 public:
  Font(const std::string& path, int pointSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Ok() const { return font_ != nullptr; }
  TTF_Font* Handle() const { return font_; }
  int Height() const;
  int Ascent() const;
  // Ink bounds of a glyph relative to the pen position and baseline (y up).
  bool GlyphBox(unsigned codepoint, int& minX, int& maxX, int& minY, int& maxY) const;
  bool Provides(unsigned codepoint) const;

 private:
  TTF_Font* font_ = nullptr;
};

// Coverage of a UTF-8 text as an image (colour c, alpha = coverage); the image
// is the text's line box: width of the advance, height of the font.
Image RenderText(const Font& font, const std::string& utf8, Rgba c);
Image RenderGlyph(const Font& font, unsigned codepoint, Rgba c);

// Text width in pixels.
int TextWidth(const Font& font, const std::string& utf8);

// Adds a shadow or outline under an image: every pixel of shape, shifted by
// (dx, dy) and spread by radius, in colour c, beneath the original.
Image WithShadow(const Image& shape, int dx, int dy, float radius, Rgba c, int pad);

}  // namespace mkassets
