/*
 * Passes sound from the game's threads to SDL's callback thread, with one mutex guarding the
 * mixer, the format and the flags. Open starts the callback; Fill sleeps on a condition variable
 * while it has nothing to deliver, and Play or Close wakes it. Close has to set its flag and
 * notify before it shuts the device, or a sleeping Fill would never return.
 */
#include "platform/sdl/sound_device.h"

#include <SDL.h>

#include <utility>

namespace zandivar {

SoundDevice::~SoundDevice() {
  Close();
}

bool SoundDevice::Open() {
  if (device_) return true;
  SDL_AudioSpec want{}, have{};
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SoundDevice::Fill;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (!device_) return false;
  {
    // A device opens paused: its thread does not call back yet.
    const std::lock_guard lock(mutex_);
    format_ = {have.freq, have.channels};
    closing_ = false;
    silence_out_ = true;
    asleep_ = false;
    frames_out_ = 0;
  }
  // The first buffer finds nothing to play: from there the thread waits.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SoundDevice::Close() {
  if (!device_) return;
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  // Called with mutex_ free: SDL waits here for its thread to end, and a Fill still running needs
  // the mutex to return.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  const std::lock_guard lock(mutex_);
  mixer_ = SoundMixer();
}

SoundFormat SoundDevice::Format() const {
  const std::lock_guard lock(mutex_);
  return format_;
}

SoundClip SoundDevice::ReplaceClip(size_t channel, SoundClip clip) {
  const std::lock_guard lock(mutex_);
  return mixer_.ReplaceClip(channel, std::move(clip));
}

void SoundDevice::Play(size_t channel, bool looping) {
  {
    const std::lock_guard lock(mutex_);
    if (!mixer_.Play(channel, looping)) return;
    asleep_ = false;  // woken now, whenever its thread runs
  }
  wake_.notify_one();
}

void SoundDevice::HaltAll() {
  const std::lock_guard lock(mutex_);
  mixer_.HaltAll();
}

bool SoundDevice::Playing(size_t channel) const {
  const std::lock_guard lock(mutex_);
  return mixer_.Playing(channel);
}

bool SoundDevice::Asleep() const {
  const std::lock_guard lock(mutex_);
  return asleep_;
}

int64_t SoundDevice::FramesOut() const {
  const std::lock_guard lock(mutex_);
  return frames_out_;
}

// SDL's audio thread, with SDL's device lock held.
void SoundDevice::Fill(void* self, uint8_t* stream, int bytes) {
  auto& d = *static_cast<SoundDevice*>(self);
  std::unique_lock lock(d.mutex_);
  d.asleep_ = true;
  d.wake_.wait(lock, [&] { return d.closing_ || d.mixer_.AnyPlaying() || !d.silence_out_; });
  d.asleep_ = false;
  // Read before Mix, which clears Playing at a clip's end: the buffer holding a clip's last
  // samples still counts as sounding, so the next Fill passes the wait and sends silence.
  const bool sounding = d.mixer_.AnyPlaying();
  const auto samples = static_cast<size_t>(bytes) / sizeof(int16_t);
  d.mixer_.Mix(reinterpret_cast<int16_t*>(stream), samples);
  d.silence_out_ = !sounding;
  // In stereo, 4096 bytes are 2048 samples, or 1024 frames.
  d.frames_out_ += static_cast<int64_t>(samples) / d.format_.Channels;
}

}  // namespace zandivar
