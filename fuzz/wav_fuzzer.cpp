// Arbitrary bytes as a sound file for the SDL backend's sound loader, the way
// the game loads each of its WAVs at start: sound opened by the backend
// (SDL's silent "dummy" audio driver, in the game's device format), the file
// read and converted by SdlPlatform::ReadWav, the loader's decoding
// step. A file that loads then goes through SdlPlatform::LoadSound itself (a
// sound buffer and a mixer channel) and is released again. One that does not
// would end the game through EndProgram with a message naming the file (tests/sdl
// holds that message); closing the audio device for it would cost SDL a tenth
// of a second, so the fuzzer stops at the refusal. Nothing may crash or leak.

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"

namespace {

std::string g_file;
std::unique_ptr<zandivar::SdlPlatform> g_sys;
volatile int g_sink;

// SDL's WAV reader and converter are the system's uninstrumented build, so the
// fuzzer sees no coverage inside them. These branches on the header stand in
// for it: an input with a new layout (encoding, channels, sample size) or a new
// outcome counts as new, and every seed stays in the corpus.
void NoteLayout(const uint8_t* d, size_t n, const std::optional<zandivar::SoundClip>& clip) {
  int v = clip ? 1 : 2;
  if (n >= 36 && std::memcmp(d + 12, "fmt ", 4) == 0) {
    const unsigned tag = d[20] | d[21] << 8, channels = d[22] | d[23] << 8,
                   bits = d[34] | d[35] << 8;
    switch (tag) {
      case 1:
        v += 10;
        break;
      case 2:
        v += 20;
        break;
      case 3:
        v += 30;
        break;
      case 6:
        v += 40;
        break;
      case 7:
        v += 50;
        break;
      case 0x11:
        v += 60;
        break;
      case 0xFFFE:
        v += 70;
        break;
      default:
        v += 80;
        break;
    }
    switch (channels) {
      case 1:
        v += 100;
        break;
      case 2:
        v += 200;
        break;
      default:
        v += 300;
        break;
    }
    switch (bits) {
      case 4:
        v += 1000;
        break;
      case 8:
        v += 2000;
        break;
      case 16:
        v += 3000;
        break;
      case 24:
        v += 4000;
        break;
      case 32:
        v += 5000;
        break;
      default:
        v += 6000;
        break;
    }
  }
  if (clip) {
    const size_t len = clip->size() * sizeof(int16_t);
    if (len == 0)
      v += 10000;
    else if (len < 256)
      v += 20000;
    else if (len < 65536)
      v += 30000;
    else
      v += 40000;
  }
  g_sink = v;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/zandivar-fuzz-wav-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) std::abort();
  ::close(fd);
  g_file = pattern;

  zandivar::SdlPlatformOptions o;
  o.AllowInvisibleDisplay = true;
  o.MessageSink = [](const std::string&, const std::string&) {};
  g_sys = std::make_unique<zandivar::SdlPlatform>(o);
  g_sys->OpenSound();
  if (!g_sys->SoundEnabled) {
    std::fprintf(stderr, "the dummy audio driver did not open\n");
    std::abort();
  }
  std::atexit([] {
    g_sys.reset();
    ::unlink(g_file.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = std::fopen(g_file.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);

  const std::optional<zandivar::SoundClip> clip = g_sys->ReadWav(g_file);
  NoteLayout(data, size, clip);
  if (!clip) {
    if (!*SDL_GetError()) std::abort();  // a refusal always says why
    return 0;
  }

  zandivar::SoundBuffer sound = 0;
  try {
    g_sys->LoadSound(sound, g_file);
  } catch (const zandivar::ProgramExit&) {
    std::abort();  // it read a moment ago
  }
  if (sound <= 0 || g_sys->SoundChannel(sound) < 0) std::abort();
  g_sys->ReleaseSound(sound);
  return 0;
}
