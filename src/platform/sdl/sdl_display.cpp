#include <SDL.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "platform/sdl/sdl_platform.h"

namespace zandivar {
namespace {

constexpr char kDisplayAdvice[] =
    "Please check that the graphical desktop and its graphics driver work, then start the game "
    "again.";

int64_t Counter() {
  return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

// Sleeps most of the way to the deadline; when precise, spins the last half
// millisecond, which a sleep could overshoot. A frame that repeats the one on
// the screen needs no precision, and the spin would cost the idle game CPU.
void WaitUntil(int64_t deadline, bool precise) {
  const auto frequency = static_cast<int64_t>(SDL_GetPerformanceFrequency());
  for (int64_t now = Counter(); now < deadline; now = Counter()) {
    const int64_t remainingUs = (deadline - now) * 1000000 / frequency;
    if (!precise) {
      std::this_thread::sleep_for(std::chrono::microseconds(remainingUs));
    } else if (remainingUs > 700) {
      std::this_thread::sleep_for(std::chrono::microseconds(remainingUs - 500));
    } else {
      std::this_thread::yield();
    }
  }
}

// True when the machine has a graphics device that OpenGL can render on.
bool HasGpuRenderNode() {
  for (int n = 128; n < 192; ++n) {
    const std::string node = "/dev/dri/renderD" + std::to_string(n);
    if (access(node.c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

}  // namespace

void SdlPlatform::DirectX(bool FullScreen, bool /*UseVideoMemory: surfaces live in memory*/) {
  CursorVisible = true;
  if (window_) return;
  if (!video_started_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("DirectX", 1, SDL_GetError(), kDisplayAdvice);
    video_started_ = true;
  }
  // Without an X11 or Wayland display SDL falls back to drivers that show
  // nothing; the game must not run invisibly.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (!options_.AllowInvisibleDisplay && (name == "offscreen" || name == "dummy")) {
    Fail("DirectX", 2,
         "No graphical display was found (only the \"" + name + "\" video driver is available).",
         "Please start the game from a graphical desktop session.");
  }
  OpenWindow(FullScreen);
  ClearBackBuffer();  // ScreenRect is still empty here: the whole buffer is cleared
  ScreenRect = {0, 0, ScreenWidth(), ScreenHeight()};
  StartPacingProbe();
}

int32_t SdlPlatform::MaxRenderScale() {
  // The same choice of renderer as OpenWindow makes.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = asked ? std::string(asked) == "software" : !HasGpuRenderNode();
  return software ? 1 : kMaxRenderScale;
}

std::pair<int32_t, int32_t> SdlPlatform::OutputSize(bool fullScreen) {
  // The window opens at the logical size; on X11 its pixels are the screen's.
  if (!fullScreen) return {ScreenWidth(), ScreenHeight()};
  if (!video_started_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {0, 0};
    video_started_ = true;
  }
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {0, 0};
  return {mode.w, mode.h};
}

void SdlPlatform::OpenWindow(bool fullScreen) {
  const int w = ScreenWidth(), h = ScreenHeight();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Without a GPU, OpenGL would run on Mesa's software rasteriser, which costs
  // far more memory and start-up time than SDL's own software renderer for the
  // one scaled copy a frame needs. SDL_RENDER_DRIVER still overrides this.
  // The software renderer's window surface must not go through OpenGL either.
  if (!HasGpuRenderNode()) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  // Full-screen keeps the desktop's mode and scales the picture into it.
  const Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
  window_ =
      SDL_CreateWindow("Zandivar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) Fail("DirectX", 3, SDL_GetError(), kDisplayAdvice);
  if (!fullScreen) SDL_SetWindowMinimumSize(window_, w / 4, h / 4);

  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) Fail("DirectX", 4, SDL_GetError(), kDisplayAdvice);
  // The texture holds the back buffer's pixels (k per unit); the logical size
  // stays in units, so the pointer maps back to them.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                               BackBuffer().Width(), BackBuffer().Height());
  if (!texture_) Fail("DirectX", 5, SDL_GetError(), kDisplayAdvice);
  // Letterboxed scaling: the bars are whatever RenderClear paints (black).
  if (SDL_RenderSetLogicalSize(renderer_, w, h) != 0)
    Fail("DirectX", 6, SDL_GetError(), kDisplayAdvice);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);

  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  const int reported =
      (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0) ? mode.refresh_rate : 0;
  refresh_hz_ = RefreshRateOrDefault(reported);
  frame_period_ = std::llround(static_cast<double>(SDL_GetPerformanceFrequency()) / refresh_hz_);
}

// The renderer's vsync flag says nothing about whether presents wait for the
// display, so the game's first frames are presented as they come and timed;
// then the pacing is decided. The first frames are the pause before dealing,
// so the table does not wait for the measurement.
void SdlPlatform::StartPacingProbe() {
  probing_ = true;
  probe_presents_ = 0;
  pacing_ = PacingMode::DisplayVsync;
  next_deadline_ = 0;
  frame_shown_ = false;
}

void SdlPlatform::TimeProbeFrame(int64_t presentTicks) {
  const int64_t now = Counter();
  const double msPerTick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  ++probe_presents_;
  if (probe_presents_ > kPacingWarmUpFrames) {
    const auto i = static_cast<size_t>(probe_presents_ - kPacingWarmUpFrames - 1);
    probe_intervals_[i] = static_cast<double>(now - probe_previous_) * msPerTick;
    probe_durations_[i] = static_cast<double>(presentTicks) * msPerTick;
  }
  probe_previous_ = now;
  if (probe_presents_ < kPacingWarmUpFrames + kPacingProbeFrames) return;
  probing_ = false;
  pacing_ = DecidePacing(probe_intervals_, refresh_hz_, probe_durations_);
  // Our timer alone from now on: a vsync that starts blocking later would
  // halve the frame rate together with it.
  if (pacing_ == PacingMode::OwnTimer) SDL_RenderSetVSync(renderer_, 0);
  next_deadline_ = now + frame_period_;
}

void SdlPlatform::Present() {
  if (!renderer_) return;
  if (probing_) {
    UploadFrame();
    DrawTexture();
    const int64_t before = Counter();
    SDL_RenderPresent(renderer_);
    ++frames_drawn_;
    frame_shown_ = true;
    TimeProbeFrame(Counter() - before);
    return;
  }
  const bool changed = UploadFrame();
  if (!changed && frame_shown_) {
    // The screen already shows this frame (the table while the game waits for
    // the player): only keep the frame rate, on the timer.
    WaitForNextFrame(false);
    return;
  }
  DrawTexture();
  if (pacing_ == PacingMode::OwnTimer) WaitForNextFrame(true);
  SDL_RenderPresent(renderer_);
  ++frames_drawn_;
  frame_shown_ = true;
  // Frames skipped after this one keep the rhythm the display just gave.
  if (pacing_ == PacingMode::DisplayVsync) next_deadline_ = Counter() + frame_period_;
}

bool SdlPlatform::UploadFrame() {
  if (!upload_cache_.NeedsUpload(BackBuffer())) return false;
  SDL_UpdateTexture(texture_, nullptr, BackBuffer().Pixels().data(),
                    BackBuffer().Width() * static_cast<int>(sizeof(Pixel)));
  ++frame_uploads_;
  return true;
}

void SdlPlatform::DrawTexture() {
  SDL_RenderClear(renderer_);  // also paints the letterbox bars
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

void SdlPlatform::WaitForNextFrame(bool precise) {
  if (!options_.FramePacing) return;
  if (next_deadline_ == 0) {
    next_deadline_ = Counter() + frame_period_;
    return;
  }
  WaitUntil(next_deadline_, precise);
  next_deadline_ = NextFrameDeadline(next_deadline_, Counter(), frame_period_);
}

bool SdlPlatform::DisplayReady() {
  if (!window_) return false;
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlPlatform::WaitForWindowEvent() {
  // Sleeps until the window system has something for us; the timeout only
  // bounds the wait.
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, 100) == 1) HandleEvent(event);
}

void SdlPlatform::ProcessMessages() {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) HandleEvent(event);
}

void SdlPlatform::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) close_requested_ = true;
      // Resized, uncovered, restored...: the next frame is drawn even if unchanged.
      frame_shown_ = false;
      // While paused nothing is presented, so the frozen frame is shown again here.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED && GamePaused && renderer_) {
        UploadFrame();
        DrawTexture();
        SDL_RenderPresent(renderer_);
        ++frames_drawn_;
        frame_shown_ = true;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      upload_cache_.Invalidate();
      frame_shown_ = false;
      break;
    default:
      break;
  }
}

}  // namespace zandivar
