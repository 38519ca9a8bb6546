#pragma once

#include <cstddef>
#include <string_view>

namespace zandivar {

// Files built into the program: the dialog's pictures (PNG) and the licence text.
// Size 0 when the file was not there at build time.
struct EmbeddedFile {
  const unsigned char* Data;
  std::size_t Size;
  std::string_view Text() const { return {reinterpret_cast<const char*>(Data), Size}; }
};

EmbeddedFile BannerPicture();
EmbeddedFile DeckPreviewRoyal();
EmbeddedFile DeckPreviewRoya2();
EmbeddedFile LicenceText();

}  // namespace zandivar
