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
EmbeddedFile BannerPictureDe();
EmbeddedFile BannerPictureFr();
// The banner with its line in language (a catalogue's, as TextLanguage names
// it), else the English one.
inline EmbeddedFile BannerPictureIn(std::string_view language) {
  const EmbeddedFile drawn = language == "de"   ? BannerPictureDe()
                             : language == "fr" ? BannerPictureFr()
                                                : EmbeddedFile{nullptr, 0};
  return drawn.Size ? drawn : BannerPicture();
}
EmbeddedFile DeckPreviewRoyal();
EmbeddedFile DeckPreviewRoya2();
EmbeddedFile LicenceText();

}  // namespace zandivar
