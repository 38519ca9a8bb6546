#include "platform/platform.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/error_text.h"
#include "platform/rounding.h"
#include "platform/translation.h"

namespace zandivar {

Platform::Platform(int32_t screenWidth, int32_t screenHeight)
    : screen_width_(screenWidth),
      screen_height_(screenHeight),
      back_buffer_(screenWidth, screenHeight) {
  input_.MouseX = RoundHalfEven(screenWidth / 2.0);
  input_.MouseY = RoundHalfEven(screenHeight / 2.0);
}

Platform::~Platform() = default;

void Platform::CreateSurfaceFromFile(std::unique_ptr<Surface>& var, const std::string& path,
                                     const std::string& routine) {
  std::string error;
  std::unique_ptr<Surface> picture;
  // The file must still be there: a missing file is reported as ever.
  std::error_code ec;
  if (kept_picture_ && path == kept_path_ && std::filesystem::exists(path, ec)) {
    picture = std::move(kept_picture_);
    kept_path_.clear();
  } else {
    picture = LoadPicture(path, error);
  }
  if (!picture) {
    // The player must learn which file is at fault, whatever the decoder said.
    EndProgram(PlatformErrorText(routine, 53,
                                 Format(Tr("The picture file %s cannot be used: %s."), path,
                                        error.empty() ? Tr("it cannot be read") : error),
                                 Remedy::Reinstall));
  }
  var = std::move(picture);
}

void Platform::KeepDecodedPicture(const std::string& path, std::unique_ptr<Surface> picture) {
  kept_path_ = path;
  kept_picture_ = path.empty() ? nullptr : std::move(picture);
}

void Platform::SetRenderScale(PixelScale s) {
  if (back_buffer_.Width() == s.Pixel(screen_width_) &&
      back_buffer_.Height() == s.Pixel(screen_height_)) {
    // The same size keeps its memory, cleared as a new buffer would be.
    back_buffer_.SetScale(s);
    back_buffer_.Fill(back_buffer_.ClipRect, 0);
    return;
  }
  back_buffer_ = Surface(screen_width_, screen_height_, s);
}

void Platform::ResetClipRect() {
  back_buffer_.ClipRect = {0, 0, screen_width_, screen_height_};
}

void Platform::ClearBackBuffer() {
  // Before the display opens ScreenRect is empty: then the whole buffer is cleared.
  back_buffer_.Fill(
      ScreenRect == EmptyRect ? Rect{0, 0, screen_width_, screen_height_} : ScreenRect, 0);
}

void Platform::SetMouseLimits(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) {
  MouseMinX = minX;
  MouseMinY = minY;
  MouseMaxX = maxX;
  MouseMaxY = maxY;
}

void Platform::ClampMouse() {
  input_.MouseX = std::clamp(input_.MouseX, MouseMinX, std::max(MouseMinX, MouseMaxX));
  input_.MouseY = std::clamp(input_.MouseY, MouseMinY, std::max(MouseMinY, MouseMaxY));
}

void Platform::DrawMouseCursor(const Surface& image, int32_t hotX, int32_t hotY, int32_t width,
                               int32_t height, int keyFlag) {
  ClippedBlit(image, back_buffer_, Rect{0, 0, width, height}, input_.MouseX - hotX,
              input_.MouseY - hotY, keyFlag);
}

void Platform::EndProgram(const std::string& message) {
  if (exiting_) throw ProgramExit{1};  // a release step failed: abandon only that step
  exiting_ = true;
  // Each step runs even when an earlier one failed, and none can loop back here.
  auto step = [](auto&& f) {
    try {
      f();
    } catch (const ProgramExit&) {
    }
  };
  step([&] { SetSystemCursor(true); });
  step([&] { UnAcquireMouse(); });
  step([&] { UnAcquireKeyBoard(); });
  step([&] { ReleaseDisplayAndSound(); });
  if (!message.empty()) step([&] { MessageBox(message, "Zandivar"); });
  throw ProgramExit{message.empty() ? 0 : 1};
}

}  // namespace zandivar
