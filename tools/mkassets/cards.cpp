/*
 * Draws a vector card sheet at a scale where one cell is exactly one card, turns cairo's
 * premultiplied pixels into an Image with separate alpha, and crops 52 faces and a back from it.
 * Both functions rest on the same index, 4 x rank + suit with the ace as rank 0, so the name made
 * for index i belongs to the picture in Faces[i].
 */
#include "cards.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace mkassets {

// The index must lie in 0..51, since both tables are read unchecked. Index 38 gives rank 38 / 4 =
// 9 and suit 38 % 4 = 2, so 10H.BMP.
std::string CardFileName(int cardIndex) {
  static const char* const kRanks[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K"};
  static const char kSuits[4] = {'C', 'D', 'H', 'S'};
  return std::string(kRanks[cardIndex / 4]) + kSuits[cardIndex % 4] + ".BMP";
}

bool RenderDeck(const std::string& svgPath, int width, int height, Deck& deck, std::string& error) {
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(svgPath.c_str(), &err);
  if (!handle) {
    error = svgPath + ": " + (err ? err->message : "cannot be read");
    if (err) g_error_free(err);
    return false;
  }
  gdouble docW = 0, docH = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &docW, &docH) || docW <= 0 || docH <= 0) {
    error = svgPath + ": the sheet has no size";
    g_object_unref(handle);
    return false;
  }
  const int sheetW = 13 * width, sheetH = 5 * height;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, sheetH);
  cairo_t* cr = cairo_create(surface);
  // Stretch the sheet to exactly 13 x 5 cells of the deck's card size.
  cairo_scale(cr, sheetW / docW, sheetH / docH);
  // The viewport stays in document units because the cairo matrix already carries the scale to
  // pixels.
  const RsvgRectangle viewport{0, 0, docW, docH};
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) {
    error = svgPath + ": " + (err ? err->message : "cannot be drawn");
    if (err) g_error_free(err);
    cairo_surface_destroy(surface);
    return false;
  }
  // Cairo may hold drawing back, so it is flushed before the pixels are read directly.
  cairo_surface_flush(surface);

  Image sheet(sheetW, sheetH);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < sheetH; ++y) {
    // Rows are stepped by the stride in bytes, which may exceed 4 x sheetW.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < sheetW; ++x) {
      const uint32_t p = row[x];  // premultiplied ARGB
      const float a = static_cast<float>(p >> 24) / 255.0f;
      if (a <= 0) continue;
      auto ch = [&](int shift) {
        // Divides the alpha back out: channel 64 under alpha 128 becomes 0.5. The cap absorbs
        // rounding above 1.
        return std::min(1.0f, static_cast<float>((p >> shift) & 0xFF) / 255.0f / a);
      };
      sheet.At(x, y) = {ch(16), ch(8), ch(0), a};
    }
  }
  cairo_surface_destroy(surface);

  // Rows: clubs, diamonds, hearts, spades, then the extras with the back in column 3.
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 0; rank < 13; ++rank)
      deck.Faces[static_cast<size_t>(4 * rank + suit)] =
          sheet.Crop(rank * width, suit * height, width, height);
  deck.Back = sheet.Crop(2 * width, 4 * height, width, height);
  return true;
}

}  // namespace mkassets
