#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/sdl/sound_mixer.h"

namespace zandivar {

// What the open device plays: frames a second and channels a frame (16-bit samples).
struct SoundFormat {
  int Rate = 0;
  int Channels = 0;
};

// SDL's audio device, fed from a SoundMixer on SDL's audio thread.
//
// While nothing plays, that thread waits inside the mixer for the next sound
// instead of mixing silence: the game's threads then never wake. A sound
// started wakes it at once, and the sound begins in the very next buffer the
// device takes. Before it waits, one whole buffer of silence goes out behind
// the last sound, so no part of a sound stays behind in SDL's conversion.
// (SDL 2.26 offers nothing better: a paused device stops calling back but its
// thread still wakes 21.5 times a second; closing a device waits two buffers
// for it to drain, and a sound due meanwhile would be late.)
//
// Nothing here may lock SDL's device (SDL_LockAudioDevice, pausing, closing)
// while its thread waits in the mixer: Close wakes it first.
class SoundDevice {
 public:
  SoundDevice() = default;
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Opens SDL's default device at 22,050 Hz, 16-bit stereo, 1,024 frames a
  // buffer (SDL may choose another rate or channel count); false when there
  // is none. The audio subsystem must be started.
  bool Open();
  void Close();
  SoundFormat Format() const;

  // The mixer's calls, under the lock; a sound started wakes the device.
  SoundClip ReplaceClip(size_t channel, SoundClip clip);
  void Play(size_t channel, bool looping);
  void HaltAll();
  bool Playing(size_t channel) const;

  // For tests: the device's thread waits for a sound, and the frames it has
  // taken since it opened.
  bool Asleep() const;
  int64_t FramesOut() const;

 private:
  static void Fill(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;
  SoundFormat format_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  SoundMixer mixer_;
  bool closing_ = false;
  bool silence_out_ = true;  // a whole silent buffer went out since the last sound
  bool asleep_ = false;
  int64_t frames_out_ = 0;
};

}  // namespace zandivar
