#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/decode/worker_thread.h"
#include "platform/render_scale.h"
#include "platform/surface.h"

namespace zandivar {

// Decodes a list of picture files on threads of its own while the caller
// does other work (opening the display), then hands each picture over where
// it would otherwise be decoded. The results are those of DecodePictureFile,
// errors included, so a bad file fails at the same load as before; asked
// to, each picture is also drawn again at the render scale on its thread,
// as the loading would draw it.
class AheadDecoder {
 public:
  AheadDecoder() = default;
  AheadDecoder(const AheadDecoder&) = delete;
  AheadDecoder& operator=(const AheadDecoder&) = delete;

  // Starts on paths (a path may come twice: each load takes one result).
  // Forgets whatever an earlier Start left untaken; an empty list just forgets.
  // When `to` differs from `from`, each picture, of scale `from` and keyed
  // with magenta, comes resampled to `to` (its scale then says so).
  void Start(std::vector<std::string> paths, PixelScale from = {}, PixelScale to = {});
  // The next untaken result for path, once the thread is done (null with
  // error set when the file could not be decoded); nothing when path was not
  // asked for.
  std::optional<std::unique_ptr<Surface>> Take(const std::string& path, std::string& error);

 private:
  struct Result {
    std::string Path;
    std::unique_ptr<Surface> Picture;
    std::string Error;
    bool Taken = false;
  };
  void Wait();

  std::vector<Result> results_;
  std::atomic<size_t> next_{0};           // the first result no thread has taken up
  std::array<WorkerThread, 16> workers_;  // last: they end before the results go
};

}  // namespace zandivar
