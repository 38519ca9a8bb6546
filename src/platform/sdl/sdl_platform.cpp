#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <utility>

#include "platform/decode/picture_decode.h"
#include "platform/error_text.h"

namespace zandivar {

SdlPlatform::SdlPlatform() : SdlPlatform(SdlPlatformOptions{}) {}

SdlPlatform::SdlPlatform(SdlPlatformOptions options) : options_(std::move(options)) {}

SdlPlatform::~SdlPlatform() {
  // Normally EndProgram has released everything; this covers an early return.
  if (video_started_ && !CursorVisible) SDL_ShowCursor(SDL_ENABLE);
  ReleaseSoundSystem();
  ReleaseDisplay();
}

void SdlPlatform::Fail(const std::string& routine, long number, const std::string& description,
                       const std::string& advice) {
  EndProgram(PlatformErrorText(routine, number, description) + "\r\n\r\n" + Tr(advice));
}

std::unique_ptr<Surface> SdlPlatform::LoadPicture(const std::string& path, std::string& error) {
  if (std::optional<std::unique_ptr<Surface>> decoded = ahead_.Take(path, error))
    return std::move(*decoded);
  return DecodePictureFile(path, error);
}

void SdlPlatform::DecodeAhead(std::vector<std::string> paths, PixelScale from, PixelScale to) {
  ahead_.Start(std::move(paths), from, to);
}

int64_t SdlPlatform::GetTickCount() {
  return static_cast<int64_t>(SDL_GetTicks64());
}

LocalTime SdlPlatform::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min};
}

int64_t SdlPlatform::NextMinuteTick() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
  return GetTickCount() + (60000 - ms % 60000);
}

void SdlPlatform::RandomizeFromClock() {
  // Date and time to the nanosecond: two runs never share a seed.
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  Randomize(
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()));
}

// The release order of shutdown: sound, then the display's back buffer, the
// display itself and the window. The cursor and the input devices were
// handled before, the message box comes after.
void SdlPlatform::ReleaseDisplayAndSound() {
  ReleaseSoundSystem();
  ReleaseDisplay();
}

void SdlPlatform::ReleaseDisplay() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  upload_cache_.Invalidate();
  frame_shown_ = false;
  whole_scale_ = false;
  if (input_watched_) SDL_DelEventWatch(&SdlPlatform::WatchInput, this);
  input_watched_ = false;
  if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video_started_ = false;
  if (events_started_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
  events_started_ = false;
}

}  // namespace zandivar
