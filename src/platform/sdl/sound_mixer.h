#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zandivar {

// A sound in the device's format: 16-bit samples, the device's channels
// interleaved, whole frames.
using SoundClip = std::vector<int16_t>;

// The game's sound channels, each with one clip, mixed into the device's
// buffers. A channel started plays its clip from the first sample; started
// again while it plays, it goes on and is not restarted. The playing channels
// are added in channel order at full volume, each sum held to 16 bits, so the
// mix is sample for sample SDL_mixer's. Not thread-safe: the device calls it
// under its own lock.
class SoundMixer {
 public:
  // Gives channel c a new clip (an empty one to free it), adding channels up
  // to c as needed; the channel stops. Returns the old clip, for the caller to
  // free outside the lock.
  SoundClip ReplaceClip(size_t channel, SoundClip clip);
  // Starts the channel at its clip's first sample; false when it already
  // plays (it goes on) or has nothing to play.
  bool Play(size_t channel, bool looping);
  void HaltAll();
  bool Playing(size_t channel) const;
  bool AnyPlaying() const;
  // Writes the mix of the next `samples` samples (whole frames) into out and
  // moves the channels on; a channel stops at its clip's end unless it loops.
  void Mix(int16_t* out, size_t samples);

 private:
  struct Channel {
    SoundClip Clip;
    size_t Next = 0;  // the next sample to play
    bool Playing = false;
    bool Looping = false;
  };
  std::vector<Channel> channels_;
};

}  // namespace zandivar
