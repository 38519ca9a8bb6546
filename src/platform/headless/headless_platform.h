#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zandivar {

// A platform without a window: manual clock, scripted keys and mouse, sounds and
// message boxes recorded, the presented frame kept in memory. For tests and tools.
// The clock moves only when told to, or through a wait (to its deadline) and,
// with a simulated refresh rate, through a present (to the next refresh, as a
// display's vertical sync would hold it).
class HeadlessPlatform : public Platform {
 public:
  struct PlayedSound {
    SoundBuffer Buffer;
    std::string Path;
  };
  struct Message {
    std::string Text;
    std::string Caption;
  };

  explicit HeadlessPlatform(uint64_t seed = 1);

  void OpenDisplay(bool FullScreen) override;
  void Present() override;
  bool DisplayReady() override { return display_ready_; }
  void WaitForWindowEvent() override {}
  void ProcessMessages() override {}
  void WaitForEvents(int64_t untilTick) override;
  bool CloseRequested() const override { return close_requested_; }
  std::pair<int32_t, int32_t> OutputSize(bool /*fullScreen*/) override { return output_size_; }
  std::pair<int32_t, int32_t> ShownOutputSize() override {
    return display_open_ ? output_size_ : std::pair<int32_t, int32_t>{0, 0};
  }
  std::unique_ptr<Surface> LoadPicture(const std::string& path, std::string& error) override;

  void GiveMeInput() override {}
  void KeyBoard() override {}
  void Mouse() override;
  void UnAcquireKeyBoard() override {}
  void UnAcquireMouse() override {}
  void PollKeyboard() override;
  void PollMouse() override;
  void SetSystemCursor(bool show) override { CursorVisible = show; }

  void OpenSound() override { SoundEnabled = sound_available_; }
  void LoadSound(SoundBuffer& var, const std::string& path) override;
  void PlaySound(SoundBuffer buffer, bool looping) override;
  void ReleaseSound(SoundBuffer& var) override { var = 0; }

  void MessageBox(const std::string& text, const std::string& caption) override;
  int64_t GetTickCount() override { return micros_ / 1000; }
  LocalTime Now() override { return local_time_; }
  int64_t NextMinuteTick() override { return next_minute_tick_; }
  void RandomizeFromClock() override { Randomize(seed_); }

  // Scripting.
  void AdvanceClock(int64_t ms) { micros_ += ms * 1000; }
  // Presents wait for the next refresh of a display at hz (0: they return at once).
  void SetRefreshRate(double hz) { refresh_hz_ = hz; }
  // A button pressed and released again before the next poll: that poll alone
  // reads it down (the real backend keeps such taps the same way).
  void Tap(int button) { tapped_.at(static_cast<size_t>(button)) = true; }
  // A tap that arrives just after the next poll, so the poll after it reads it.
  void TapAfterNextPoll(int button) { tap_after_poll_ = button; }
  void SetKey(uint8_t code, bool down) {
    const uint8_t state = down ? 0x80 : 0;
    keys_pending_ = keys_pending_ || scripted_keys_[code] != state;
    scripted_keys_[code] = state;
  }
  // A key pressed and released again before the next poll: that poll reads it
  // down, and each tap counts as one press.
  void TapKey(uint8_t code) {
    ++key_taps_[code];
    keys_pending_ = true;
  }
  void SetCursor(int32_t x, int32_t y) { cursor_x_ = x, cursor_y_ = y; }
  void SetButton(int button, bool down) {
    scripted_buttons_.at(static_cast<size_t>(button)) = down ? 0x80 : 0;
  }
  void SetDisplayReady(bool ready) { display_ready_ = ready; }
  void SetOutputSize(int32_t w, int32_t h) { output_size_ = {w, h}; }
  void RequestClose() { close_requested_ = true; }
  void SetSoundAvailable(bool available) { sound_available_ = available; }
  void SetLocalTime(LocalTime t) { local_time_ = t; }
  void SetNextMinuteTick(int64_t tick) { next_minute_tick_ = tick; }

  // What happened.
  const std::vector<PlayedSound>& Sounds() const { return sounds_played_; }
  const std::vector<std::string>& LoadedSounds() const { return sounds_loaded_; }
  const std::vector<Message>& Messages() const { return messages_; }
  const Surface& LastFrame() const { return last_frame_; }
  int64_t FramesPresented() const { return frames_; }
  // Calls of WaitForEvents, and those of them with no deadline (sleeping until an event).
  int64_t Waits() const { return waits_; }
  int64_t WaitsForEventsOnly() const { return event_only_waits_; }
  bool DisplayOpen() const { return display_open_; }
  bool Released() const { return released_; }

 protected:
  void ReleaseDisplayAndSound() override;

 private:
  uint64_t seed_;
  int64_t micros_ = 0;
  double refresh_hz_ = 0;
  std::pair<int32_t, int32_t> output_size_{800, 600};
  LocalTime local_time_{12, 0};
  int64_t next_minute_tick_ = kNoDeadline;
  int64_t waits_ = 0;
  int64_t event_only_waits_ = 0;
  std::array<bool, 4> tapped_{};
  int tap_after_poll_ = -1;
  std::array<uint8_t, 256> scripted_keys_{};
  std::array<uint8_t, 256> key_taps_{};
  bool keys_pending_ = false;  // set or tapped since the last poll read them
  std::array<uint8_t, 4> scripted_buttons_{};
  int32_t cursor_x_ = 400, cursor_y_ = 300;
  bool display_ready_ = true;
  bool close_requested_ = false;
  bool sound_available_ = true;
  bool display_open_ = false;
  bool released_ = false;
  std::vector<std::string> sounds_loaded_;
  std::vector<PlayedSound> sounds_played_;
  std::vector<Message> messages_;
  Surface last_frame_;
  int64_t frames_ = 0;
};

}  // namespace zandivar
