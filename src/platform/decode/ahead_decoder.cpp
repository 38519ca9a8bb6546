#include "platform/decode/ahead_decoder.h"

#include <SDL_image.h>

#include <utility>

#include "platform/decode/picture_decode.h"

namespace zandivar {

void AheadDecoder::Start(std::vector<std::string> paths) {
  worker_.Wait();
  results_.clear();
  if (paths.empty()) return;
  // SDL_image sets up its decoders on first use; done here, the thread and
  // this one only ever read that state.
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  results_.resize(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) results_[i].Path = std::move(paths[i]);
  worker_.Start([this] {
    for (Result& r : results_) r.Picture = DecodePictureFile(r.Path, r.Error);
  });
}

std::optional<std::unique_ptr<Surface>> AheadDecoder::Take(const std::string& path,
                                                           std::string& error) {
  worker_.Wait();
  for (Result& r : results_) {
    if (r.Taken || r.Path != path) continue;
    r.Taken = true;
    error = std::move(r.Error);
    return std::move(r.Picture);
  }
  return std::nullopt;
}

}  // namespace zandivar
