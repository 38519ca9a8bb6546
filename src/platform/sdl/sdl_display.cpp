#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/decode/picture_decode.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_manager.h"
#include "platform/sdl/window_place.h"
#include "platform/translation.h"

namespace zandivar {
namespace {

constexpr const char* kDisplayAdvice = TrNoop(
    "Please check that the graphical desktop and its graphics driver work, then start the "
    "game again.");

// How long the window manager may take to tell the frame it gives the window.
constexpr int kFrameAnswerMs = 100;

int64_t Counter() {
  return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

// True when the machine has a graphics device that OpenGL can render on.
bool HasGpuRenderNode() {
  for (int n = 128; n < 192; ++n) {
    const std::string node = "/dev/dri/renderD" + std::to_string(n);
    if (access(node.c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

// Opened hidden, so that the first thing shown is the window in its mode, and
// with its icon, which the window manager then reads once as it frames it.
SDL_Window* OpenHiddenWindow(int w, int h, const std::string& iconFile) {
  SDL_Window* window = SDL_CreateWindow("Zandivar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!window || iconFile.empty()) return window;
  // A missing icon is not worth stopping the game for.
  RgbaPicture picture;
  std::string error;
  if (!ReadPngFile(iconFile, picture, error)) return window;
  if (SDL_Surface* icon =
          SDL_CreateRGBSurfaceWithFormatFrom(picture.Pixels.data(), picture.Width, picture.Height,
                                             32, picture.Width * 4, SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  return window;
}

void ChooseRenderer() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Without a GPU, OpenGL would run on Mesa's software rasteriser, which costs
  // far more memory and start-up time than SDL's own software renderer for the
  // one scaled copy a frame needs. SDL_RENDER_DRIVER still overrides this.
  // The software renderer's window surface must not go through OpenGL either.
  if (!HasGpuRenderNode()) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
}

SDL_Renderer* MakeRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  return renderer ? renderer : SDL_CreateRenderer(window, -1, 0);
}

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software";
}

// The texture holds the back buffer's pixels (k per unit) in the window's own
// 32-bit format: the frame is converted once, row by row where it changed,
// and drawing the texture to the window is then a plain copy.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int w, int h) {
  return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
}

// Writes a texture made ahead once, black, so that the first frame's upload
// goes to pages it already has.
void TouchTexture(SDL_Texture* texture) {
  void* pixels = nullptr;
  int pitch = 0, h = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &h) != 0 ||
      SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
    return;
  std::memset(pixels, 0, static_cast<size_t>(pitch) * static_cast<size_t>(h));
  SDL_UnlockTexture(texture);
}

// The formats whose rows the back buffer's pixels go into directly: the
// display's 32 bits, expanded as a texture's would be, or its own 16.
bool TakesRowsDirectly(const SDL_Surface* surface) {
  return surface && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                     surface->format->format == SDL_PIXELFORMAT_RGB565);
}

// Writes the window surface of a window made ahead once, black, so that the
// first frame goes to pages it already has.
void TouchWindowSurface(SDL_Window* window) {
  if (SDL_Surface* surface = SDL_GetWindowSurface(window); TakesRowsDirectly(surface))
    SDL_FillRect(surface, nullptr, 0);
}

// The display's work area (less its panels); empty when it is not known.
Rect WorkArea(int display) {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(display, &r) != 0) return {};
  return {r.x, r.y, r.x + r.w, r.y + r.h};
}

// The frame the window manager gives the window, as far as it is known: from
// before the window is shown when the window manager told it.
FrameExtents FrameOf(SDL_Window* window) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (!window || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return {};
  return {left, right, top, bottom};
}

// What PrepareDisplay made, until OpenDisplay takes it.
struct PreparedDisplay {
  SDL_Window* Window = nullptr;
  SDL_Renderer* Renderer = nullptr;
  SDL_Texture* Texture = nullptr;
};
PreparedDisplay& Prepared() {
  static PreparedDisplay prepared;
  return prepared;
}

}  // namespace

void SdlPlatform::PrepareDisplay(const std::string& windowIcon) {
  // Its own reference to the video subsystem: it lasts as long as the process.
  static const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  PreparedDisplay& prepared = Prepared();
  if (!started || prepared.Window) return;
  ChooseRenderer();
  // At the table's first size: OpenDisplay sets the window's as it places it, and
  // makes a texture of another size when the table is drawn sharper.
  const int w = kDefaultScreenWidth, h = kDefaultScreenHeight;
  prepared.Window = OpenHiddenWindow(w, h, windowIcon);
  if (prepared.Window) prepared.Renderer = MakeRenderer(prepared.Window);
  if (prepared.Renderer) {
    // SDL's software renderer draws into the window's own pixels, where the
    // game writes its rows itself: no texture is needed there.
    if (IsSoftwareRenderer(prepared.Renderer))
      TouchWindowSurface(prepared.Window);
    else
      prepared.Texture = MakeTexture(prepared.Renderer, w, h);
    // Once the renderer is made: an OpenGL one has SDL make the window anew.
    LearnFrameExtents(prepared.Window, kFrameAnswerMs);
  }
  if (prepared.Texture) TouchTexture(prepared.Texture);
  // The blank cursor the game shows over its window: the first one made reads
  // the display's cursor theme.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_ShowCursor(SDL_ENABLE);
}

void SdlPlatform::OpenDisplay(bool FullScreen) {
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
         Format(Tr("No graphical display was found (only the \"%s\" video driver is available)."),
                name),
         TrNoop("Please start the game from a graphical desktop session."));
  }
  OpenWindow(FullScreen);
  ClearBackBuffer();  // ScreenRect is still empty here: the whole buffer is cleared
  ScreenRect = {0, 0, ScreenWidth(), ScreenHeight()};
  StartPacingProbe();
}

std::pair<int32_t, int32_t> SdlPlatform::OutputSize(bool fullScreen) {
  if (!video_started_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {0, 0};
    video_started_ = true;
  }
  if (!fullScreen) {
    // Where OpenWindow puts the window, with the frame of the window made
    // ahead (none known without one). On X11 the window's pixels are the screen's.
    const Rect place = OpeningPlace(window_ ? window_ : Prepared().Window);
    return {place.Width(), place.Height()};
  }
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {0, 0};
  return {mode.w, mode.h};
}

std::pair<int32_t, int32_t> SdlPlatform::ShownOutputSize() {
  int w = 0, h = 0;
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {0, 0};
  return {w, h};
}

void SdlPlatform::OpenWindow(bool fullScreen) {
  const int w = ScreenWidth(), h = ScreenHeight();
  PreparedDisplay& prepared = Prepared();
  window_ = std::exchange(prepared.Window, nullptr);
  renderer_ = std::exchange(prepared.Renderer, nullptr);
  texture_ = std::exchange(prepared.Texture, nullptr);
  if (!window_) {
    ChooseRenderer();  // else PrepareDisplay has chosen it
    window_ = OpenHiddenWindow(w, h, options_.WindowIcon);
  }
  if (!window_) Fail("DirectX", 3, SDL_GetError(), kDisplayAdvice);
  // Before the window is placed: for an OpenGL renderer SDL makes the window
  // anew, where the first one was made.
  if (!renderer_) renderer_ = MakeRenderer(window_);
  if (!renderer_) Fail("DirectX", 4, SDL_GetError(), kDisplayAdvice);
  NameWindowClass(window_);
  SDL_SetWindowMinimumSize(window_, w / 4, h / 4);
  window_manager_ = HasWindowManager(window_);
  // With the frame known, the window's client area opens where it was left.
  LearnFrameExtents(window_, kFrameAnswerMs);
  MoveWindow(OpeningPlace(window_));
  if (fullScreen) SetFullScreen(true);
  SDL_ShowWindow(window_);
  if (full_screen_)
    WindowPlace.reset();
  else
    NoteWindowPlace();

  software_renderer_ = IsSoftwareRenderer(renderer_);
  MakeFrameTexture();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);

  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  const int reported =
      (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0) ? mode.refresh_rate : 0;
  refresh_hz_ = RefreshRateOrDefault(reported);
}

// A texture of the back buffer's size is kept, as the one made ahead is; on
// SDL's software renderer it is made only while the frame is drawn scaled
// (UseTexture).
void SdlPlatform::MakeFrameTexture() {
  const int w = BackBuffer().Width(), h = BackBuffer().Height();
  int madeW = 0, madeH = 0;
  if (texture_ && (SDL_QueryTexture(texture_, nullptr, nullptr, &madeW, &madeH) != 0 ||
                   madeW != w || madeH != h)) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (!texture_ && !software_renderer_) {
    texture_ = MakeTexture(renderer_, w, h);
    if (!texture_) Fail("DirectX", 5, SDL_GetError(), kDisplayAdvice);
  }
  // The renderer's logical size is the back buffer's pixels, letterboxed:
  // the bars are whatever RenderClear paints (black). The pointer maps back
  // to those pixels, and through the render scale to units.
  if (SDL_RenderSetLogicalSize(renderer_, w, h) != 0)
    Fail("DirectX", 6, SDL_GetError(), kDisplayAdvice);
  upload_cache_.Invalidate();
  frame_shown_ = false;
}

void SdlPlatform::SetRenderScale(PixelScale s) {
  Platform::SetRenderScale(s);
  if (renderer_) MakeFrameTexture();  // the window is open: its texture follows
}

void SdlPlatform::FitToOutput() {
  const auto out = ShownOutputSize();
  const bool whole =
      OneToOne && out.first >= BackBuffer().Width() && out.second >= BackBuffer().Height();
  if (whole == whole_scale_) return;
  whole_scale_ = whole;
  SDL_RenderSetIntegerScale(renderer_, whole ? SDL_TRUE : SDL_FALSE);
  frame_shown_ = false;
}

bool SdlPlatform::ShownOneToOne() {
  const auto out = ShownOutputSize();
  const int32_t w = BackBuffer().Width(), h = BackBuffer().Height();
  if (out == std::pair<int32_t, int32_t>{w, h}) return true;
  // The renderer's whole factor is the larger one that fits.
  return whole_scale_ && std::min(out.first / w, out.second / h) == 1;
}

Rect SdlPlatform::OpeningPlace(SDL_Window* window) const {
  const FrameExtents frame = FrameOf(window);
  if (WindowPlace) {
    std::vector<Rect> works;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d)
      if (const Rect work = WorkArea(d); work.Width() > 0) works.push_back(work);
    return PlaceOnDisplays(*WindowPlace, frame, works);
  }
  const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
  return CentredPlace(WorkArea(display), frame, ScreenWidth(), ScreenHeight());
}

void SdlPlatform::MoveWindow(const Rect& place) {
  SDL_SetWindowSize(window_, place.Width(), place.Height());
  SDL_SetWindowPosition(window_, place.Left, place.Top);
}

void SdlPlatform::SetFullScreen(bool on) {
  if (!window_ || on == full_screen_) return;
  full_screen_ = on;
  if (window_manager_) {
    // The desktop's mode, scaled into; the window manager restores the
    // window's own size on the way back.
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  } else if (on) {
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) == 0) {
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, bounds.x, bounds.y);
      SDL_SetWindowSize(window_, bounds.w, bounds.h);
      SDL_RaiseWindow(window_);
    }
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    MoveWindow(OpeningPlace(window_));  // where it was before full screen, else centred
  }
  frame_shown_ = false;
}

// The renderer's vsync flag says nothing about whether presents wait for the
// display, so the game's first frames are presented as they come and timed;
// then the pacing is decided. The first frames are the pause before dealing,
// so the table does not wait for the measurement.
void SdlPlatform::StartPacingProbe() {
  probing_ = true;
  probe_presents_ = 0;
  pacing_ = PacingMode::DisplayVsync;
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
}

// The main loop holds the game to its own clock and presents only frames that
// changed, so a present never waits on a timer of its own: with a display
// whose presents block it waits for the next refresh, otherwise it returns at
// once. Two clocks waiting in turn would drift apart into skipped frames.
void SdlPlatform::Present() {
  PresentRows({0, BackBuffer().Height()});
}

void SdlPlatform::PresentChanged(const Rect& changed) {
  const PixelScale k = RenderScale();
  PresentRows({k.Pixel(changed.Top), k.Pixel(changed.Bottom)});
}

void SdlPlatform::PresentRows(RowSpan within) {
  if (!renderer_) return;
  FitToOutput();
  SDL_Rect place{};
  SDL_Surface* surface = RowsTarget(place);
  UseTexture(!surface);
  if (surface) {
    if (!WriteRows(surface, place, within)) return;  // the screen already shows it
  } else {
    const RowSpan rows = UploadFrame(within);
    if (rows.Empty() && frame_shown_ && !probing_) return;  // the screen already shows it
    if (frame_shown_ && CopiesInPlace())
      DrawRows(rows);
    else
      DrawTexture();
  }
  const int64_t before = Counter();
  SDL_RenderPresent(renderer_);
  ++frames_drawn_;
  frame_shown_ = true;
  repaint_ = false;
  if (probing_) TimeProbeFrame(Counter() - before);
}

void SdlPlatform::UseTexture(bool use) {
  // A GPU renderer's texture stays, made with the window; on the software
  // renderer one exists only while the frames go through it.
  if (!software_renderer_ || use == (texture_ != nullptr)) return;
  // The rows last written went elsewhere: the next frame goes whole.
  upload_cache_.Invalidate();
  frame_shown_ = false;
  if (!use) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    return;
  }
  texture_ = MakeTexture(renderer_, BackBuffer().Width(), BackBuffer().Height());
  if (!texture_) Fail("DirectX", 5, SDL_GetError(), kDisplayAdvice);
}

SDL_Surface* SdlPlatform::RowsTarget(SDL_Rect& place) {
  if (!CopiesInPlace()) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!TakesRowsDirectly(surface)) return nullptr;
  // Where the renderer puts the frame one to one, between the bars.
  SDL_RenderGetViewport(renderer_, &place);
  const bool fits = place.x >= 0 && place.y >= 0 && place.x + BackBuffer().Width() <= surface->w &&
                    place.y + BackBuffer().Height() <= surface->h;
  return fits ? surface : nullptr;
}

bool SdlPlatform::WriteRows(SDL_Surface* surface, const SDL_Rect& place, RowSpan within) {
  const Surface& frame = BackBuffer();
  RowSpan rows = upload_cache_.ChangedRows(frame, within);
  if (rows.Empty() && frame_shown_ && !probing_) return false;
  if (!frame_shown_) {
    // The window's pixels were lost or never written: the bars and every row.
    SDL_FillRect(surface, nullptr, 0);
    rows = {0, frame.Height()};
  }
  const bool wide = surface->format->BytesPerPixel == 4;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    upload_cache_.Invalidate();
    frame_shown_ = false;
    return false;
  }
  for (int32_t y = rows.First; y < rows.Last; ++y) {
    auto* out = static_cast<unsigned char*>(surface->pixels) +
                static_cast<ptrdiff_t>(place.y + y) * surface->pitch +
                static_cast<ptrdiff_t>(place.x) * surface->format->BytesPerPixel;
    if (wide)
      ExpandRowToXrgb(frame.Row(y), reinterpret_cast<uint32_t*>(out), frame.Width());
    else
      std::memcpy(out, frame.Row(y), static_cast<size_t>(frame.Width()) * sizeof(Pixel));
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!rows.Empty()) ++frame_uploads_;
  return true;
}

RowSpan SdlPlatform::UploadFrame(RowSpan within) {
  const RowSpan rows = upload_cache_.ChangedRows(BackBuffer(), within);
  if (rows.Empty()) return rows;
  const Surface& frame = BackBuffer();
  const SDL_Rect area{0, rows.First, frame.Width(), rows.Last - rows.First};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, &area, &pixels, &pitch) != 0) {
    upload_cache_.Invalidate();  // try again whole with the next frame
    return {};
  }
  for (int32_t y = rows.First; y < rows.Last; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(pixels) +
                                            static_cast<ptrdiff_t>(y - rows.First) * pitch);
    ExpandRowToXrgb(frame.Row(y), out, frame.Width());
  }
  SDL_UnlockTexture(texture_);
  ++frame_uploads_;
  return rows;
}

void SdlPlatform::DrawTexture() {
  // Paints the letterbox bars, where there are any: a texture the size of
  // the window on SDL's software renderer covers every pixel.
  const bool covers =
      ShownOutputSize() == std::pair<int32_t, int32_t>{BackBuffer().Width(), BackBuffer().Height()};
  if (!software_renderer_ || !covers) SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

// SDL's software renderer draws into the window's own pixels, which keep the
// last frame and the bars between presents. When the texture lies on them one
// to one, the rows that did not change are already there.
bool SdlPlatform::CopiesInPlace() {
  return software_renderer_ && ShownOneToOne();
}

void SdlPlatform::DrawRows(const RowSpan& rows) {
  if (rows.Empty()) return;
  const SDL_Rect band{0, rows.First, BackBuffer().Width(), rows.Last - rows.First};
  // The renderer's logical size is the texture's pixels: the band lies on
  // the window where it lies in the texture.
  SDL_RenderCopy(renderer_, texture_, &band, &band);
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

void SdlPlatform::WaitForEvents(int64_t untilTick) {
  const int64_t now = GetTickCount();
  if (untilTick != kNoDeadline && untilTick <= now) return ProcessMessages();
  const int timeout =
      untilTick == kNoDeadline ? -1 : static_cast<int>(std::min<int64_t>(untilTick - now, 1 << 30));
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout) == 1) HandleEvent(event);
  ProcessMessages();
}

void SdlPlatform::ProcessMessages() {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) HandleEvent(event);
  // Once for however many events asked for it, also while the first frames
  // are timed: the first table frame often comes before the window is mapped
  // or given its full-screen size, and the game presents nothing more until
  // the deal's timed pause ends. The repaint is a present like any other, so
  // the probe times it too.
  if (repaint_) Present();
}

void SdlPlatform::NoteWindowPlace() {
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &width, &height);
  WindowPlace = Rect{x, y, x + width, y + height};
}

void SdlPlatform::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if ((event.window.event == SDL_WINDOWEVENT_MOVED ||
           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
          !full_screen_)
        NoteWindowPlace();
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          close_requested_ = true;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          // The game composes only frames that change, so the window system's
          // loss of the picture is mended here: the back buffer still holds
          // the frame on the screen.
          frame_shown_ = false;
          repaint_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      if (IsFullScreenSwitch(event.key) && event.key.repeat == 0) SetFullScreen(!full_screen_);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      upload_cache_.Invalidate();
      frame_shown_ = false;
      repaint_ = true;
      break;
    default:
      break;
  }
}

}  // namespace zandivar
