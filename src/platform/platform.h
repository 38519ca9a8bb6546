#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/random.h"
#include "platform/rect.h"
#include "platform/render_scale.h"
#include "platform/surface.h"

namespace zandivar {

// Thrown by ExitDX once the platform is released; main() turns it into the exit status.
struct ProgramExit {
  int Status = 0;
};

// A loaded sound; 0 stands for none.
using SoundBuffer = int;

struct LocalTime {
  int Hour = 0;    // 0..23
  int Minute = 0;  // 0..59
};

// Keyboard scan codes the game reads.
inline constexpr uint8_t kKeyEscape = 1;
inline constexpr uint8_t kKeyR = 19;
inline constexpr uint8_t kKeyP = 25;

// Everything the game needs from the machine: display, surfaces, input, sound,
// message boxes, the millisecond tick, local time and the random source.
// Game logic reaches the machine only through this interface.
class Platform {
 public:
  Platform(int32_t screenWidth = 800, int32_t screenHeight = 600);
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Display.
  virtual void DirectX(bool FullScreen, bool UseVideoMemory) = 0;
  virtual void Present() = 0;
  // False while the window cannot be shown (minimised, hidden).
  virtual bool DisplayReady() = 0;
  // Blocks until a window event arrives (used while the display is not ready).
  virtual void WaitForWindowEvent() = 0;
  // The main loop's yield: handles pending window events.
  virtual void ProcessMessages() = 0;
  // True once the player asked to close the game window.
  virtual bool CloseRequested() const = 0;
  // Loads a BMP or JPEG into a new surface in var (its old surface is released).
  // A failure ends the program through ExitDX under the routine's heading.
  void CreateSurfaceFromFile(std::unique_ptr<Surface>& var, const std::string& path, bool VidMem,
                             const std::string& routine = "CreateSurfaceFromFile");
  // Decodes a picture file to RGB565; on failure returns null and sets error.
  virtual std::unique_ptr<Surface> LoadPicture(const std::string& path, std::string& error) = 0;

  // Draws the table at k pixels a unit from now on: the back buffer becomes
  // ScreenWidth() k x ScreenHeight() k pixels (cleared), its units unchanged.
  // Set before the display opens.
  void SetRenderScale(int32_t k);
  int32_t RenderScale() const { return back_buffer_.Scale(); }
  // The output's size in physical pixels when the display opens as asked: the
  // desktop for full screen, else the window. {0, 0} when it cannot be known.
  virtual std::pair<int32_t, int32_t> OutputSize(bool fullScreen) = 0;
  // The largest render scale the display shows cheaply enough.
  virtual int32_t MaxRenderScale() { return kMaxRenderScale; }

  Surface& BackBuffer() { return back_buffer_; }
  const Surface& BackBuffer() const { return back_buffer_; }
  Rect ScreenRect{};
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
  virtual void PollKeyboard() = 0;
  // Reads the pointer in logical pixels into MouseX/MouseY (clamped) and the buttons.
  virtual void PollMouse() = 0;
  virtual void SetSystemCursor(bool show) = 0;
  bool KeyDown(uint8_t code) const { return KeyState[code] != 0; }
  bool MouseButton(int button) const { return MouseButtons.at(static_cast<size_t>(button)) != 0; }
  void SetMouseLimits(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY);
  void ClampMouse();
  void DrawMouseCursor(const Surface& image, int32_t hotX, int32_t hotY, int32_t width,
                       int32_t height, int keyFlag);
  void TogglePause() { GamePaused = !GamePaused; }

  std::array<uint8_t, 256> KeyState{};
  std::array<uint8_t, 4> MouseButtons{};
  int32_t MouseX = 0, MouseY = 0;
  int32_t MouseMinX = 0, MouseMinY = 0, MouseMaxX = 0, MouseMaxY = 0;
  bool CursorVisible = true;
  bool GamePaused = false;

  // Sound: optional; without a device every load and play does nothing.
  virtual void OpenSound() = 0;
  virtual void LoadSound(SoundBuffer& var, const std::string& path) = 0;
  virtual void PlaySound(SoundBuffer buffer, bool looping) = 0;
  virtual void ReleaseSound(SoundBuffer& var) = 0;
  bool SoundEnabled = false;

  // System services.
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
  // Milliseconds since an arbitrary start.
  virtual int64_t GetTickCount() = 0;
  virtual LocalTime Now() = 0;
  // Seeds the random source from the date and time.
  virtual void RandomizeFromClock() = 0;
  void Randomize(uint64_t seed) { random_.Seed(seed); }
  // Uniform in [0, 1).
  double Rnd() { return random_.Next(); }

  // Releases the platform, shows message if not empty, ends the program by
  // throwing ProgramExit (status 0 without a message, 1 with one). Re-entry
  // during the release (a failing release) skips straight to the end.
  [[noreturn]] void ExitDX(const std::string& message);

 protected:
  // Releases sound, display and devices (the input devices are released before).
  virtual void ReleaseDisplayAndSound() = 0;

 private:
  int32_t screen_width_;
  int32_t screen_height_;
  Surface back_buffer_;
  Random random_;
  bool exiting_ = false;
};

}  // namespace zandivar
