#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace zandivar {

// Decodes a BMP, JPEG or PNG file (or bytes) to an RGB565 surface, reducing each
// channel to its top bits. On failure returns null and says why in error, as a
// clause about the picture ("it is missing or cannot be opened"): the caller
// names the file.
std::unique_ptr<Surface> DecodePictureFile(const std::string& path, std::string& error);
std::unique_ptr<Surface> DecodePictureBytes(const void* data, size_t size, std::string& error);

// A picture with its alpha: rows of R, G, B, A bytes, top row first.
struct RgbaPicture {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Pixels;
};
// Reads a PNG file as it is, alpha kept (the window icon); on failure false
// with the reason in error, as DecodePictureFile gives it.
bool ReadPngFile(const std::string& path, RgbaPicture& out, std::string& error);

// Writes a surface as PNG (for looking at frames); false on failure.
bool SaveSurfacePng(const Surface& surface, const std::string& path);
// The bytes of a 24-bit BMP file of the surface (empty on failure).
std::vector<uint8_t> EncodeSurfaceBmp(const Surface& surface);

// Expands one RGB565 pixel to 8-bit channels (low bits filled from the top bits).
void ExpandRgb565(Pixel p, unsigned char& r, unsigned char& g, unsigned char& b);

}  // namespace zandivar
