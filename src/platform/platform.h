#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input_record.h"
#include "platform/random.h"
#include "platform/rect.h"
#include "platform/render_scale.h"
#include "platform/surface.h"

namespace zandivar {

// Thrown by EndProgram once the platform is released; main() turns it into the exit status.
struct ProgramExit {
  int Status = 0;
};

// A loaded sound; 0 stands for none.
using SoundBuffer = int;

struct LocalTime {
  int Hour = 0;    // 0..23
  int Minute = 0;  // 0..59
};

// A wait that ends only on an event.
inline constexpr int64_t kNoDeadline = INT64_MAX;

// Keyboard scan codes the game reads.
inline constexpr uint8_t kKeyEscape = 1;
inline constexpr uint8_t kKeyR = 19;
inline constexpr uint8_t kKeyP = 25;
// The play aids' keys.
inline constexpr uint8_t kKeyBackspace = 14;
inline constexpr uint8_t kKeyTab = 15;
inline constexpr uint8_t kKeyEnter = 28;
inline constexpr uint8_t kKeyS = 31;
inline constexpr uint8_t kKeyD = 32;
inline constexpr uint8_t kKeyH = 35;
inline constexpr uint8_t kKeyL = 38;
inline constexpr uint8_t kKeyC = 46;
inline constexpr uint8_t kKeyM = 50;
inline constexpr uint8_t kKeySpace = 57;
inline constexpr uint8_t kKeyF1 = 59;
inline constexpr uint8_t kKeyLeft = 0xCB;
inline constexpr uint8_t kKeyRight = 0xCD;

// The logical display's size unless a platform is made with another.
inline constexpr int32_t kDefaultScreenWidth = 800;
inline constexpr int32_t kDefaultScreenHeight = 600;

// Everything the game needs from the machine: display, surfaces, input, sound,
// message boxes, the millisecond tick, local time and the random source.
// Game logic reaches the machine only through this interface.
class Platform {
 public:
  Platform(int32_t screenWidth = kDefaultScreenWidth, int32_t screenHeight = kDefaultScreenHeight);
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Display.
  virtual void OpenDisplay(bool FullScreen) = 0;
  virtual void Present() = 0;
  // Presents a frame in which everything drawn since the last present lies
  // inside `changed` (units): the display need look nowhere else for changes.
  virtual void PresentChanged(const Rect& /*changed*/) { Present(); }
  // False while the window cannot be shown (minimised, hidden).
  virtual bool DisplayReady() = 0;
  // Blocks until a window event arrives (used while the display is not ready).
  virtual void WaitForWindowEvent() = 0;
  // The main loop's yield: handles pending window events.
  virtual void ProcessMessages() = 0;
  // Sleeps until the tick reaches untilTick (kNoDeadline: no limit) or an
  // input or window event arrives; the events are handled as by ProcessMessages.
  virtual void WaitForEvents(int64_t untilTick) = 0;
  // True once the player asked to close the game window.
  virtual bool CloseRequested() const = 0;
  // Loads a BMP or JPEG into a new surface in var (its old surface is released).
  // A failure ends the program through EndProgram under the routine's heading.
  void CreateSurfaceFromFile(std::unique_ptr<Surface>& var, const std::string& path,
                             const std::string& routine = "CreateSurfaceFromFile");
  // Hands over a picture just decoded for the file at path (the unpacking
  // converts the table picture): the next CreateSurfaceFromFile of that path
  // takes it instead of decoding the file again. An empty path forgets it.
  void KeepDecodedPicture(const std::string& path, std::unique_ptr<Surface> picture);
  // Decodes a picture file to RGB565; on failure returns null and sets error.
  virtual std::unique_ptr<Surface> LoadPicture(const std::string& path, std::string& error) = 0;
  // The picture files about to be loaded, in their order: a platform may
  // decode them meanwhile (LoadPicture then hands each over, with the same
  // result). An empty list drops what was decoded and not taken. The one
  // call that may come from another thread, while this one opens the display.
  // Pictures of scale `from`, all keyed with magenta, may also be handed over
  // already resampled to `to`, exactly as the loading would resample them.
  virtual void DecodeAhead(std::vector<std::string> /*paths*/, PixelScale /*from*/ = {},
                           PixelScale /*to*/ = {}) {}

  // Draws the table at scale s from now on: the back buffer becomes the pixels
  // of ScreenWidth() x ScreenHeight() units at s (cleared), its units unchanged.
  // Set before the display opens, or after it when the next frame is drawn whole.
  virtual void SetRenderScale(PixelScale s);
  PixelScale RenderScale() const { return back_buffer_.Scale(); }
  // Sharp table: wherever the output holds the back buffer, it is shown pixel
  // for pixel, centred between bars; else (and on a smaller output) it is
  // fitted to the output.
  bool OneToOne = false;
  // The output's size in physical pixels when the display opens as asked: the
  // desktop for full screen, else the window. {0, 0} when it cannot be known.
  virtual std::pair<int32_t, int32_t> OutputSize(bool fullScreen) = 0;
  // The open display's output in physical pixels now (the window, or the
  // desktop in full screen); {0, 0} while none is open or it is unknown.
  virtual std::pair<int32_t, int32_t> ShownOutputSize() { return {0, 0}; }

  Surface& BackBuffer() { return back_buffer_; }
  const Surface& BackBuffer() const { return back_buffer_; }
  Rect ScreenRect{};
  // Windowed play: where the game window's client area opens (empty: centred,
  // at a size that fits the screen) and, while it is open, where it is now, in
  // desktop pixels.
  std::optional<Rect> WindowPlace;
  void ResetClipRect();
  void ClearBackBuffer();
  int32_t ScreenWidth() const { return screen_width_; }
  int32_t ScreenHeight() const { return screen_height_; }

  // Input.
  virtual void GiveMeInput() = 0;
  virtual void KeyBoard() = 0;
  virtual void Mouse() = 0;
  virtual void UnAcquireKeyBoard() = 0;
  virtual void UnAcquireMouse() = 0;
  // Read the keys, and the pointer in logical pixels (clamped) and the buttons.
  virtual void PollKeyboard() = 0;
  virtual void PollMouse() = 0;
  // Both polls, once a frame: the input the frame works from.
  const InputRecord& PollInput() {
    PollKeyboard();
    PollMouse();
    return input_;
  }
  // What the last polls read.
  const InputRecord& Input() const { return input_; }
  virtual void SetSystemCursor(bool show) = 0;
  void SetMouseLimits(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY);
  void ClampMouse();
  // Draws at the position the frame's PollMouse read; it never polls itself,
  // so a tap that arrives meanwhile waits for the next frame's poll.
  void DrawMouseCursor(const Surface& image, int32_t hotX, int32_t hotY, int32_t width,
                       int32_t height, int keyFlag);

  int32_t MouseMinX = 0, MouseMinY = 0, MouseMaxX = 0, MouseMaxY = 0;
  bool CursorVisible = true;

  // Sound: optional; without a device every load and play does nothing.
  virtual void OpenSound() = 0;
  virtual void LoadSound(SoundBuffer& var, const std::string& path) = 0;
  virtual void PlaySound(SoundBuffer buffer, bool looping) = 0;
  virtual void ReleaseSound(SoundBuffer& var) = 0;
  bool SoundEnabled = false;
  // Muted: every play is dropped and what is playing stops (the "Sound" switch).
  virtual void SetSoundMuted(bool muted) { SoundMuted = muted; }
  bool SoundMuted = false;

  // System services.
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
  // Milliseconds since an arbitrary start.
  virtual int64_t GetTickCount() = 0;
  virtual LocalTime Now() = 0;
  // The tick at which Now() shows the next minute.
  virtual int64_t NextMinuteTick() = 0;
  // Seeds the random source from the date and time.
  virtual void RandomizeFromClock() = 0;
  void Randomize(uint64_t seed) { random_.Seed(seed); }
  // Uniform in [0, 1).
  double Rnd() { return random_.Next(); }
  Random& RandomSource() { return random_; }

  // Releases the platform, shows message if not empty, ends the program by
  // throwing ProgramExit (status 0 without a message, 1 with one). Re-entry
  // during the release (a failing release) skips straight to the end.
  [[noreturn]] void EndProgram(const std::string& message);

 protected:
  // Releases sound, display and devices (the input devices are released before).
  virtual void ReleaseDisplayAndSound() = 0;
  // The backends' polls write here.
  InputRecord input_;

 private:
  int32_t screen_width_;
  int32_t screen_height_;
  Surface back_buffer_;
  std::string kept_path_;
  std::unique_ptr<Surface> kept_picture_;
  Random random_;
  bool exiting_ = false;
};

}  // namespace zandivar
