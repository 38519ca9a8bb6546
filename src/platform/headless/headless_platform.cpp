/*
 * Stands in for a window, input devices and a sound card with plain state in memory. The scripting
 * calls in the header only set pending state; PollKeyboard and PollMouse carry it into input_, so
 * a script takes effect at the next poll. Time is micros_, which Present and WaitForEvents move
 * forward without sleeping. Sounds and messages are appended to lists that a caller reads back
 * afterwards.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cmath>

#include "platform/decode/picture_decode.h"

namespace zandivar {

HeadlessPlatform::HeadlessPlatform(uint64_t seed) : seed_(seed), last_frame_(800, 600) {
  Randomize(seed);
}

void HeadlessPlatform::OpenDisplay(bool /*FullScreen*/) {
  CursorVisible = true;
  ClearBackBuffer();
  ScreenRect = {0, 0, ScreenWidth(), ScreenHeight()};
  display_open_ = true;
}

void HeadlessPlatform::Present() {
  last_frame_ = BackBuffer();
  ++frames_;
  if (refresh_hz_ > 0) {
    // The present returns at the next refresh after now (refresh n at n / hz s).
    const double period = 1e6 / refresh_hz_;
    const auto refreshes = static_cast<int64_t>(static_cast<double>(micros_) / period) + 1;
    // Rounding up puts the clock at or past the refresh, so the next present counts on from it: at
    // 60 Hz from 0 the clock goes to 16667, then 33334. Rounded down to 16666, it would find
    // refresh 1 still ahead and stay there.
    micros_ =
        std::max(micros_, static_cast<int64_t>(std::ceil(static_cast<double>(refreshes) * period)));
  }
}

void HeadlessPlatform::WaitForEvents(int64_t untilTick) {
  ++waits_;
  if (untilTick == kNoDeadline) {
    ++event_only_waits_;
    return;
  }
  // A deadline already past leaves the clock alone.
  micros_ = std::max(micros_, untilTick * 1000);
}

std::unique_ptr<Surface> HeadlessPlatform::LoadPicture(const std::string& path,
                                                       std::string& error) {
  return DecodePictureFile(path, error);
}

void HeadlessPlatform::PollKeyboard() {
  // Most polls of a scripted match find the keys as they were: nothing to read.
  if (!keys_pending_) return;
  bool tapped = false, pressed = false;
  for (size_t k = 0; k < input_.Keys.size(); ++k) {
    const bool down = scripted_keys_[k] != 0;
    // Reads Keys as the last poll left it, so it must precede the next line. A key that was up,
    // tapped twice and now held counts 2 + 1 = 3.
    input_.Presses[k] = static_cast<uint8_t>(key_taps_[k] + (down && input_.Keys[k] == 0 ? 1 : 0));
    input_.Keys[k] = down || key_taps_[k] > 0 ? 0x80 : 0;
    tapped = tapped || key_taps_[k] > 0;
    pressed = pressed || input_.Presses[k] > 0;
  }
  key_taps_.fill(0);
  // The next poll lifts a tapped key and clears this poll's presses.
  keys_pending_ = tapped || pressed;
}

void HeadlessPlatform::Mouse() {
  SetMouseLimits(0, 0, ScreenWidth(), ScreenHeight());
  input_.MouseX = ScreenWidth() / 2;
  input_.MouseY = ScreenHeight() / 2;
}

void HeadlessPlatform::PollMouse() {
  input_.MouseX = cursor_x_;
  input_.MouseY = cursor_y_;
  ClampMouse();
  input_.Buttons = scripted_buttons_;
  for (size_t i = 0; i < tapped_.size(); ++i)
    if (tapped_[i]) input_.Buttons[i] = 0x80;
  tapped_.fill(false);
  // Set only after the fill above, or this tap would be lost.
  if (tap_after_poll_ >= 0) Tap(tap_after_poll_);
  tap_after_poll_ = -1;
}

void HeadlessPlatform::LoadSound(SoundBuffer& var, const std::string& path) {
  if (!SoundEnabled) return;
  sounds_loaded_.push_back(path);
  // Handles count from 1, leaving 0 for no sound; PlaySound subtracts the 1 again.
  var = static_cast<SoundBuffer>(sounds_loaded_.size());
}

void HeadlessPlatform::PlaySound(SoundBuffer buffer, bool /*looping*/) {
  if (!SoundEnabled || SoundMuted || buffer <= 0 ||
      static_cast<size_t>(buffer) > sounds_loaded_.size())
    return;
  sounds_played_.push_back({buffer, sounds_loaded_[static_cast<size_t>(buffer) - 1]});
}

void HeadlessPlatform::MessageBox(const std::string& text, const std::string& caption) {
  messages_.push_back({text, caption});
}

void HeadlessPlatform::ReleaseDisplayAndSound() {
  SoundEnabled = false;
  display_open_ = false;
  released_ = true;
}

}  // namespace zandivar
