#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cstdio>

#include "platform/error_text.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/translation.h"

namespace zandivar {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SdlPlatform::OpenSound() {
  if (audio_started_) return;
  SoundEnabled = false;
  // Without a sound card ALSA writes its failed look-ups to standard error;
  // the game then plays silently, and those lines are only noise.
  snd_lib_error_set_handler(IgnoreAlsaError);
  // Any failure leaves the game silent, without a word to the player.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audio_started_ = true;
  SoundEnabled = true;
}

Mix_Chunk* SdlPlatform::Chunk(SoundBuffer buffer) const {
  if (buffer <= 0 || static_cast<size_t>(buffer) > chunks_.size()) return nullptr;
  return chunks_[static_cast<size_t>(buffer) - 1];
}

int SdlPlatform::SoundChannel(SoundBuffer buffer) const {
  return Chunk(buffer) ? buffer - 1 : -1;
}

Mix_Chunk* SdlPlatform::ReadWav(const std::string& path) {
  // The file is closed here, not by SDL_mixer, which leaves it open when it
  // does not recognise the format.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    SDL_SetError("%s", Tr("it is missing or cannot be opened"));  // SDL's own repeats the path
    return nullptr;
  }
  // Only a RIFF WAVE file reaches the mixer: it would hand anything else to its
  // other decoders (VOC, AIFF, music), which the game never needs and one of
  // which leaks on a damaged file.
  unsigned char head[12] = {};
  const bool wave = SDL_RWread(file, head, 1, sizeof head) == sizeof head &&
                    SDL_memcmp(head, "RIFF", 4) == 0 && SDL_memcmp(head + 8, "WAVE", 4) == 0;
  Mix_Chunk* chunk = nullptr;
  if (!wave)
    SDL_SetError("%s", Tr("it is not a WAV file"));
  else if (SDL_RWseek(file, 0, RW_SEEK_SET) == 0)
    chunk = Mix_LoadWAV_RW(file, 0);
  SDL_RWclose(file);
  return chunk;
}

void SdlPlatform::LoadSound(SoundBuffer& var, const std::string& path) {
  if (!SoundEnabled) return;
  ReleaseSound(var);
  Mix_Chunk* chunk = ReadWav(path);
  if (!chunk) {
    // The sounds come from our own archive: a bad one means a damaged install.
    EndProgram(PlatformErrorText(
        "LoadSound", 1,
        Format(Tr("The sound file %s cannot be used: %s."), path, AsClause(Mix_GetError())),
        Remedy::Reinstall));
  }
  size_t slot = 0;
  while (slot < chunks_.size() && chunks_[slot]) ++slot;
  if (slot == chunks_.size()) chunks_.push_back(nullptr);
  chunks_[slot] = chunk;
  // Playing on a channel beyond the allocated ones fails silently.
  if (Mix_AllocateChannels(-1) < static_cast<int>(chunks_.size()))
    Mix_AllocateChannels(static_cast<int>(chunks_.size()));
  var = static_cast<SoundBuffer>(slot + 1);
}

void SdlPlatform::PlaySound(SoundBuffer buffer, bool looping) {
  if (!SoundEnabled || SoundMuted) return;
  Mix_Chunk* chunk = Chunk(buffer);
  if (!chunk) return;
  const int channel = buffer - 1;
  // Starting a busy channel would restart the sound; it goes on instead.
  if (Mix_Playing(channel)) return;
  Mix_PlayChannel(channel, chunk, looping ? -1 : 0);
}

void SdlPlatform::SetSoundMuted(bool muted) {
  SoundMuted = muted;
  if (muted && audio_started_) Mix_HaltChannel(-1);
}

void SdlPlatform::ReleaseSound(SoundBuffer& var) {
  if (Mix_Chunk* chunk = Chunk(var)) {
    Mix_HaltChannel(var - 1);
    Mix_FreeChunk(chunk);
    chunks_[static_cast<size_t>(var) - 1] = nullptr;
  }
  var = 0;
}

void SdlPlatform::ReleaseSoundSystem() {
  if (audio_started_) Mix_HaltChannel(-1);
  for (Mix_Chunk*& chunk : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
  chunks_.clear();
  if (audio_started_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  audio_started_ = false;
  SoundEnabled = false;
}

}  // namespace zandivar
