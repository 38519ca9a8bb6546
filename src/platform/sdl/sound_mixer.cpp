/*
 * Adds the playing channels' clips into one output buffer. A channel needs a clip from ReplaceClip
 * before Play will start it. Mix then moves each playing channel's position on, and at the clip's
 * end either wraps it or stops the channel.
 */
#include "platform/sdl/sound_mixer.h"

#include <algorithm>
#include <utility>

namespace zandivar {

SoundClip SoundMixer::ReplaceClip(size_t channel, SoundClip clip) {
  if (channel >= channels_.size()) channels_.resize(channel + 1);
  Channel& c = channels_[channel];
  c.Playing = false;
  c.Next = 0;
  return std::exchange(c.Clip, std::move(clip));
}

bool SoundMixer::Play(size_t channel, bool looping) {
  if (channel >= channels_.size()) return false;
  Channel& c = channels_[channel];
  if (c.Playing || c.Clip.empty()) return false;
  c.Playing = true;
  c.Looping = looping;
  c.Next = 0;
  return true;
}

void SoundMixer::HaltAll() {
  for (Channel& c : channels_) c.Playing = false;
}

bool SoundMixer::Playing(size_t channel) const {
  return channel < channels_.size() && channels_[channel].Playing;
}

bool SoundMixer::AnyPlaying() const {
  return std::any_of(channels_.begin(), channels_.end(),
                     [](const Channel& c) { return c.Playing; });
}

void SoundMixer::Mix(int16_t* out, size_t samples) {
  std::fill(out, out + samples, int16_t{0});
  for (Channel& c : channels_) {
    for (size_t done = 0; c.Playing && done < samples;) {
      // Never 0, since Play refuses empty clips and Next wraps at the end: a looping 6-sample clip
      // fills 8 samples as 6, then 2.
      const size_t n = std::min(samples - done, c.Clip.size() - c.Next);
      for (size_t i = 0; i < n; ++i) {
        const int sum = out[done + i] + c.Clip[c.Next + i];
        // Held after each channel, so order matters: 30000 + 10000 - 10000 ends at 22767.
        out[done + i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
      }
      done += n;
      c.Next += n;
      if (c.Next == c.Clip.size()) {
        c.Next = 0;
        c.Playing = c.Looping;
      }
    }
  }
}

}  // namespace zandivar
