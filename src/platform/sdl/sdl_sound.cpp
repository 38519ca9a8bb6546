#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/error_text.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/translation.h"

namespace zandivar {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The sound in a WAV file already read by SDL, converted to the device's
// format as SDL_mixer would: the same rate conversion, the same samples.
std::optional<SoundClip> ConvertWav(const SDL_AudioSpec& wav, const Uint8* data, Uint32 bytes,
                                    SoundFormat to) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(to.Channels), to.Rate) < 0)
    return std::nullopt;
  std::vector<Uint8> buffer(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult));
  if (bytes) std::memcpy(buffer.data(), data, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  const size_t bytesOut = static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len);
  const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(to.Channels);
  SoundClip clip(bytesOut / frameBytes * static_cast<size_t>(to.Channels));
  if (!clip.empty()) std::memcpy(clip.data(), buffer.data(), clip.size() * sizeof(int16_t));
  return clip;
}

}  // namespace

void SdlPlatform::OpenSound() {
  if (audio_started_) return;
  SoundEnabled = false;
  // Without a sound card ALSA writes its failed look-ups to standard error;
  // the game then plays silently, and those lines are only noise.
  snd_lib_error_set_handler(IgnoreAlsaError);
  // Any failure leaves the game silent, without a word to the player.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (!sound_.Open()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audio_started_ = true;
  SoundEnabled = true;
}

int SdlPlatform::SoundChannel(SoundBuffer buffer) const {
  const bool loaded = buffer > 0 && static_cast<size_t>(buffer) <= loaded_sounds_.size() &&
                      loaded_sounds_[static_cast<size_t>(buffer) - 1];
  return loaded ? buffer - 1 : -1;
}

std::optional<SoundClip> SdlPlatform::ReadWav(const std::string& path) const {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    SDL_SetError("%s", Tr("it is missing or cannot be opened"));  // SDL's own repeats the path
    return std::nullopt;
  }
  // Anything but a RIFF WAVE file is refused before SDL reads it, in words
  // that say so.
  unsigned char head[12] = {};
  const bool wave = SDL_RWread(file, head, 1, sizeof head) == sizeof head &&
                    SDL_memcmp(head, "RIFF", 4) == 0 && SDL_memcmp(head + 8, "WAVE", 4) == 0;
  std::optional<SoundClip> clip;
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!wave)
    SDL_SetError("%s", Tr("it is not a WAV file"));
  else if (SDL_RWseek(file, 0, RW_SEEK_SET) == 0 && SDL_LoadWAV_RW(file, 0, &format, &data, &bytes))
    clip = ConvertWav(format, data, bytes, sound_.Format());
  SDL_FreeWAV(data);
  SDL_RWclose(file);
  return clip;
}

void SdlPlatform::LoadSound(SoundBuffer& var, const std::string& path) {
  if (!SoundEnabled) return;
  ReleaseSound(var);
  std::optional<SoundClip> clip = ReadWav(path);
  if (!clip) {
    // The sounds come from our own archive: a bad one means a damaged install.
    EndProgram(PlatformErrorText(
        "LoadSound", 1,
        Format(Tr("The sound file %s cannot be used: %s."), path, AsClause(SDL_GetError())),
        Remedy::Reinstall));
  }
  size_t slot = 0;
  while (slot < loaded_sounds_.size() && loaded_sounds_[slot]) ++slot;
  if (slot == loaded_sounds_.size()) loaded_sounds_.push_back(false);
  loaded_sounds_[slot] = true;
  sound_.ReplaceClip(slot, std::move(*clip));
  var = static_cast<SoundBuffer>(slot + 1);
}

void SdlPlatform::PlaySound(SoundBuffer buffer, bool looping) {
  if (!SoundEnabled || SoundMuted) return;
  const int channel = SoundChannel(buffer);
  // A sound still playing goes on; it is not restarted.
  if (channel >= 0) sound_.Play(static_cast<size_t>(channel), looping);
}

void SdlPlatform::SetSoundMuted(bool muted) {
  SoundMuted = muted;
  if (muted) sound_.HaltAll();
}

void SdlPlatform::ReleaseSound(SoundBuffer& var) {
  if (const int channel = SoundChannel(var); channel >= 0) {
    sound_.ReplaceClip(static_cast<size_t>(channel), {});  // freed here, outside the lock
    loaded_sounds_[static_cast<size_t>(channel)] = false;
  }
  var = 0;
}

void SdlPlatform::ReleaseSoundSystem() {
  sound_.Close();
  loaded_sounds_.clear();
  if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_started_ = false;
  SoundEnabled = false;
}

}  // namespace zandivar
