#pragma once

#include <cstdint>
#include <vector>

struct SDL_RWops;
struct SDL_Surface;

namespace zandivar {

// An SDL write stream that appends to out; SDL's writers (BMP, JPEG, PNG)
// write into memory through it. Closing it frees the stream, not out.
SDL_RWops* VectorWriteStream(std::vector<uint8_t>& out);

// The bytes of a BMP file of the surface (SDL's own BMP writer; 24-bit for a
// 24-bit surface); empty on failure or for null.
std::vector<uint8_t> EncodeBmp(SDL_Surface* surface);
// The same for a 24-bit file of a picture of w x h pixels given as rows of
// R, G, B bytes, top row first.
std::vector<uint8_t> EncodeRgb24Bmp(int w, int h, const uint8_t* rgb);

}  // namespace zandivar
