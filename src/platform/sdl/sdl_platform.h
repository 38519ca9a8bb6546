#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/decode/ahead_decoder.h"
#include "platform/platform.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/frame_upload.h"
#include "platform/sdl/sound_device.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace zandivar {

struct SdlPlatformOptions {
  // Accept SDL's offscreen and dummy video drivers, which show nothing. Only
  // tests set this; the game refuses to run invisibly.
  bool AllowInvisibleDisplay = false;
  // When set, receives message-box texts instead of a box on the screen.
  std::function<void(const std::string& text, const std::string& caption)> MessageSink;
  // A PNG file the window shows as its icon; without one it keeps the default.
  std::string WindowIcon;
};

// F11, or Enter with Alt: switches between full screen and a window.
bool IsFullScreenSwitch(const SDL_KeyboardEvent& key);

// The real machine: the 800 x 600 table's back buffer shown full-screen on the
// desktop's mode (or in a resizable window), letterboxed: one to one where the
// output holds it and OneToOne is set, else fitted; the keyboard and mouse,
// sound on SDL's audio device through our own mixer, SDL message boxes.
class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  explicit SdlPlatform(SdlPlatformOptions options);
  ~SdlPlatform() override;

  // Display (sdl_display.cpp).
  // Connects to the display and opens the window hidden, with the icon in the
  // PNG file windowIcon, ahead of the first OpenDisplay, for example while the
  // options dialog is up: OpenDisplay then only places and shows it. Shows
  // nothing; a failure is left for OpenDisplay to report.
  static void PrepareDisplay(const std::string& windowIcon);
  void OpenDisplay(bool FullScreen) override;
  void Present() override;
  void PresentChanged(const Rect& changed) override;
  bool DisplayReady() override;
  void WaitForWindowEvent() override;
  void ProcessMessages() override;
  void WaitForEvents(int64_t untilTick) override;
  bool CloseRequested() const override { return close_requested_; }
  std::pair<int32_t, int32_t> OutputSize(bool fullScreen) override;
  std::pair<int32_t, int32_t> ShownOutputSize() override;
  void SetRenderScale(PixelScale s) override;
  std::unique_ptr<Surface> LoadPicture(const std::string& path, std::string& error) override;
  // On a thread of its own, while the display opens.
  void DecodeAhead(std::vector<std::string> paths, PixelScale from = {},
                   PixelScale to = {}) override;

  // Input (sdl_input.cpp).
  void GiveMeInput() override;
  void KeyBoard() override;
  void Mouse() override;
  void UnAcquireKeyBoard() override;
  void UnAcquireMouse() override;
  void PollKeyboard() override;
  void PollMouse() override;
  void SetSystemCursor(bool show) override;

  // Sound (sdl_sound.cpp): one mixer channel per loaded sound; while nothing
  // plays the device sleeps (sound_device.h).
  void OpenSound() override;
  void LoadSound(SoundBuffer& var, const std::string& path) override;
  void PlaySound(SoundBuffer buffer, bool looping) override;
  void SetSoundMuted(bool muted) override;
  void ReleaseSound(SoundBuffer& var) override;

  // System services (sdl_platform.cpp, message_box.cpp).
  void MessageBox(const std::string& text, const std::string& caption) override;
  int64_t GetTickCount() override;
  LocalTime Now() override;
  int64_t NextMinuteTick() override;
  void RandomizeFromClock() override;

  // Switches between full screen and a window while the game runs; the game
  // keeps drawing its 800 x 600 units and the pointer follows the new fit.
  void SetFullScreen(bool on);
  bool FullScreenShown() const { return full_screen_; }

  // What the display decided and did, for tests and benchmarks.
  PacingMode Pacing() const { return pacing_; }
  // False during the first frames, which are timed to choose the pacing.
  bool PacingDecided() const { return !probing_; }
  double RefreshRate() const { return refresh_hz_; }
  int64_t FrameUploads() const { return frame_uploads_; }
  // A texture holds the frame (else it is written into the window's pixels).
  bool HoldsFrameTexture() const { return texture_ != nullptr; }
  // Frames drawn to the screen; an unchanged frame is not drawn again.
  int64_t FramesDrawn() const { return frames_drawn_; }
  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  // The mixer channel a sound plays on (-1 for none).
  int SoundChannel(SoundBuffer buffer) const;
  // The open sound device: asleep while nothing plays; the frames it took.
  const SoundDevice& Sound() const { return sound_; }
  // The sound in a WAV file converted to the open device's format, or none
  // (SDL's error says why) when it is missing or not a WAV that SDL reads.
  std::optional<SoundClip> ReadWav(const std::string& path) const;

 protected:
  void ReleaseDisplayAndSound() override;

 private:
  // Ends the program through EndProgram with the platform's failure text and what
  // the player can do about it.
  [[noreturn]] void Fail(const std::string& routine, long number, const std::string& description,
                         const std::string& advice);
  void OpenWindow(bool fullScreen);
  void MakeFrameTexture();
  // The client area the window opens at in windowed play, with the frame the
  // window manager gives this window (when known): where it was left, brought
  // back onto a display where it no longer lies wholly on them; else centred.
  Rect OpeningPlace(SDL_Window* window) const;
  // Sets the window's client area.
  void MoveWindow(const Rect& place);
  void StartPacingProbe();
  void TimeProbeFrame(int64_t presentTicks);
  // Presents the back buffer, whose rows outside `within` are as last uploaded.
  void PresentRows(RowSpan within);
  // Converts and uploads the rows of `within` that changed since the last upload.
  RowSpan UploadFrame(RowSpan within);
  // Whether the frame goes through the texture or is written straight into
  // the window's pixels (SDL's software renderer, one to one); a change sends
  // the next frame whole.
  void UseTexture(bool use);
  // The window's pixels when the frame is written straight into them, with
  // the frame's place there; null when it goes through the texture.
  SDL_Surface* RowsTarget(SDL_Rect& place);
  // Writes the rows of `within` that changed (every row when the screen does
  // not show the last frame) into the window's pixels; false when there is
  // nothing to present.
  bool WriteRows(SDL_Surface* surface, const SDL_Rect& place, RowSpan within);
  void DrawTexture();
  // With OneToOne, the renderer scales by whole factors while the output holds
  // the back buffer, so the table shows pixel for pixel between bars.
  void FitToOutput();
  // The texture lies on the output pixel for pixel.
  bool ShownOneToOne();
  bool CopiesInPlace();
  // Copies only these rows of the texture to the window.
  void DrawRows(const RowSpan& rows);
  void HandleEvent(const SDL_Event& event);
  // The open window's place into WindowPlace (windowed play).
  void NoteWindowPlace();
  // Sees every key and button press as SDL receives it, so a tap that is
  // over before the next poll still reads as down once.
  static int WatchInput(void* self, SDL_Event* event);
  void ReleaseSoundSystem();
  void ReleaseDisplay();

  SdlPlatformOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool video_started_ = false;
  bool events_started_ = false;
  bool audio_started_ = false;
  bool close_requested_ = false;
  bool full_screen_ = false;
  // Without a window manager nothing resizes a full-screen window: the game
  // then covers the screen with a borderless window of its own.
  bool window_manager_ = true;
  bool keyboard_acquired_ = false;
  bool mouse_acquired_ = false;
  bool input_watched_ = false;
  // SDL has seen the pointer move since the window last moved or resized.
  bool pointer_moved_ = false;
  std::array<bool, 256> pressed_keys_{};     // by scan code, since the last keyboard poll
  std::array<uint8_t, 256> press_counts_{};  // presses by scan code, since the last poll
  std::array<bool, 4> pressed_buttons_{};    // since the last mouse poll

  FrameUploadCache upload_cache_;
  AheadDecoder ahead_;
  int64_t frame_uploads_ = 0;
  int64_t frames_drawn_ = 0;
  bool software_renderer_ = false;
  bool whole_scale_ = false;  // the renderer's integer scaling is on
  bool frame_shown_ = false;  // the screen shows the last uploaded frame
  bool repaint_ = false;      // the window lost its picture since the last present
  PacingMode pacing_ = PacingMode::OwnTimer;
  double refresh_hz_ = 60;
  // The first frames are presented as they come and timed (warm-up first).
  bool probing_ = false;
  int probe_presents_ = 0;
  int64_t probe_previous_ = 0;
  std::array<double, kPacingProbeFrames> probe_intervals_{};  // between presents, ms
  std::array<double, kPacingProbeFrames> probe_durations_{};  // inside each present, ms

  // Sound buffer n plays on mixer channel n - 1 while loaded_sounds_[n - 1].
  SoundDevice sound_;
  std::vector<bool> loaded_sounds_;
};

}  // namespace zandivar
