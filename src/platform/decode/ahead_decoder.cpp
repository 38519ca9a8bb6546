#include "platform/decode/ahead_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/colour.h"
#include "platform/decode/picture_decode.h"
#include "platform/picture_resample.h"

namespace zandivar {

void AheadDecoder::Start(std::vector<std::string> paths, PixelScale from, PixelScale to) {
  Wait();
  results_.clear();
  if (paths.empty()) return;
  results_.resize(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) results_[i].Path = std::move(paths[i]);
  next_ = 0;
  // Each thread takes up the next file nobody has: the pictures differ in
  // size, so none waits on another's share. One core stays with the caller.
  // Resampling here, as each picture is decoded, spreads it over the same
  // threads and lets each source go at once.
  const size_t threads =
      std::min(static_cast<size_t>(std::max(SDL_GetCPUCount() - 1, 1)), workers_.size());
  for (size_t t = 0; t < threads; ++t)
    workers_[t].Start([this, from, to] {
      for (size_t i = next_++; i < results_.size(); i = next_++) {
        std::unique_ptr<Surface> picture = DecodePictureFile(results_[i].Path, results_[i].Error);
        if (picture && from != to) {
          picture->SetScale(from);
          picture->SetColorKey(kKeyMagenta);
          picture = std::make_unique<Surface>(Resampled(*picture, to));
        }
        results_[i].Picture = std::move(picture);
      }
    });
}

void AheadDecoder::Wait() {
  for (WorkerThread& w : workers_) w.Wait();
}

std::optional<std::unique_ptr<Surface>> AheadDecoder::Take(const std::string& path,
                                                           std::string& error) {
  Wait();
  for (Result& r : results_) {
    if (r.Taken || r.Path != path) continue;
    r.Taken = true;
    error = std::move(r.Error);
    return std::move(r.Picture);
  }
  return std::nullopt;
}

}  // namespace zandivar
