#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scaled_unpacking.h"
#include "platform/sdl/sdl_platform.h"
#include "resources/pak_archive_format.h"
#include "resources/unpack_resources.h"
#include "sdl_test_support.h"
#include "state/game.h"
#include "support/assets_fixture.h"
#include "support/temp_folder.h"
#include "table/load_assets.h"

namespace zandivar {
namespace {

using sdltest::Captured;
using sdltest::TestOptions;
using sdltest::UseDummyDrivers;
using sdltest::WavBytes;
using sdltest::WriteBytes;

TEST(SdlSound, WithoutADeviceEveryLoadAndPlayDoesNothing) {
  TempFolder dir;
  WriteBytes(dir.File("tone.wav"), WavBytes(0.1));
  // No such audio driver; a device that cannot be opened (the disk driver
  // writing into a folder that does not exist).
  const struct {
    const char* driver;
    const char* diskFile;
  } cases[] = {{"none", nullptr}, {"disk", "/nonexistent-folder/out.raw"}};
  for (const auto& c : cases) {
    UseDummyDrivers();
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    if (c.diskFile) setenv("SDL_DISKAUDIOFILE", c.diskFile, 1);
    std::vector<Captured> messages;
    {
      SdlPlatform sys(TestOptions(&messages));
      sys.OpenSound();
      EXPECT_FALSE(sys.SoundEnabled) << c.driver;
      SoundBuffer b = 0;
      sys.LoadSound(b, dir.File("tone.wav"));
      EXPECT_EQ(b, 0) << c.driver;
      sys.PlaySound(b, false);
      sys.PlaySound(3, false);
      sys.ReleaseSound(b);
      EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << c.driver;
    }
    EXPECT_TRUE(messages.empty()) << c.driver;  // silent, never a message
    unsetenv("SDL_DISKAUDIOFILE");
  }
}

// SDL's default driver order, on a machine without a sound card: the game
// plays silently and says nothing on standard error (ALSA would otherwise
// print its failed look-ups there).
TEST(SdlSound, WithoutASoundCardStandardErrorStaysEmpty) {
  TempFolder dir;
  const std::string log = dir.File("stderr.txt");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || dup2(fd, 2) < 0) _exit(126);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("SDL_AUDIODRIVER");
    std::vector<Captured> messages;
    bool enabled = false;
    {
      SdlPlatform sys(TestOptions(&messages));
      sys.OpenSound();
      enabled = sys.SoundEnabled;
    }
    _exit(enabled ? 77 : messages.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(log);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "");
}

TEST(SdlSound, MissingOrMalformedWavEndsWithAMessageNamingTheFile) {
  TempFolder dir;
  std::string truncated = WavBytes(0.5);
  truncated.resize(30);
  WriteBytes(dir.File("truncated.wav"), truncated);
  WriteBytes(dir.File("garbage.wav"), std::string(4000, '\x5a'));
  WriteBytes(dir.File("empty.wav"), "");
  WriteBytes(dir.File("good.wav"), WavBytes(0.2));
  for (const char* name : {"missing.wav", "truncated.wav", "garbage.wav", "empty.wav"}) {
    UseDummyDrivers();
    std::vector<Captured> messages;
    SdlPlatform sys(TestOptions(&messages));
    sys.OpenSound();
    ASSERT_TRUE(sys.SoundEnabled);
    SoundBuffer good = 0;
    sys.LoadSound(good, dir.File("good.wav"));
    ASSERT_GT(good, 0);
    SoundBuffer b = 0;
    try {
      sys.LoadSound(b, dir.File(name));
      ADD_FAILURE() << name << " was accepted";
    } catch (const ProgramExit& e) {
      EXPECT_NE(e.Status, 0) << name;
    }
    ASSERT_EQ(messages.size(), 1u) << name;
    EXPECT_EQ(messages[0].Text.rfind("Error in function LoadSound() \r\n", 0), 0u) << name;
    EXPECT_NE(messages[0].Text.find(name), std::string::npos) << name;
  }
}

TEST(SdlSound, EachSoundHasItsChannelRetriggersGoOnAndMutingOrReleasingStops) {
  UseDummyDrivers();
  TempFolder dir;
  // Long enough to be still playing however slowly the test runs.
  WriteBytes(dir.File("long.wav"), WavBytes(20));
  std::vector<Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.OpenSound();
  ASSERT_TRUE(sys.SoundEnabled);
  SoundBuffer s[12] = {};
  for (SoundBuffer& b : s) sys.LoadSound(b, dir.File("long.wav"));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(sys.SoundChannel(s[i]), i);
  const auto playing = [&](SoundBuffer b) {
    const int channel = sys.SoundChannel(b);
    return channel >= 0 && sys.Sound().Playing(static_cast<size_t>(channel));
  };

  sys.PlaySound(s[0], false);
  sys.PlaySound(s[0], false);  // still playing: goes on (the mixer's tests hold the samples)
  sys.PlaySound(s[5], false);
  sys.PlaySound(s[11], false);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(playing(s[i]), i == 0 || i == 5 || i == 11) << i;

  // Released sounds stop and their numbers no longer play.
  const SoundBuffer released = s[5];
  sys.ReleaseSound(s[5]);
  EXPECT_EQ(s[5], 0);
  EXPECT_EQ(sys.SoundChannel(released), -1);
  EXPECT_FALSE(sys.Sound().Playing(5));
  sys.PlaySound(released, false);
  EXPECT_FALSE(sys.Sound().Playing(5));
  // Muted, everything stops and nothing starts.
  sys.SetSoundMuted(true);
  sys.PlaySound(s[1], false);
  for (size_t c = 0; c < 12; ++c) EXPECT_FALSE(sys.Sound().Playing(c)) << c;
  sys.SetSoundMuted(false);
  sys.PlaySound(s[1], false);
  EXPECT_TRUE(playing(s[1]));
}

// Waits (at most a minute) until the sound device's thread sleeps for want of
// anything to play.
bool AsleepSoon(const SdlPlatform& sys) {
  for (int i = 0; i < 60000 && !sys.Sound().Asleep(); ++i) SDL_Delay(1);
  return sys.Sound().Asleep();
}

// The game's own ten sounds on SDL's disk driver, written as fast as they mix:
// each one, played after a silence in which the device slept and took no
// buffer at all, starts within one frame (1/60 s) of its trigger's place in
// the output and comes out whole, sample for sample as in its file, with
// silence around it.
TEST(SdlSound, AfterASilenceEachGameSoundStartsWithinOneFrameAndPlaysWhole) {
  TempFolder dir;
  const std::string out = dir.File("out.raw");
  UseDummyDrivers();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  ASSERT_TRUE(std::filesystem::copy_file(BuiltPakPath(), dir.File(kPakFileName)));
  struct Played {
    const char* Name;
    int64_t Trigger;  // frames the device had taken when the sound was started
    std::vector<int16_t> Samples;
  };
  std::vector<Played> played;
  int64_t framesOut = 0;
  {
    std::vector<Captured> messages;
    SdlPlatform sys(TestOptions(&messages));
    const auto game = std::make_unique<Game>(sys);
    Game& g = *game;
    g.AppPath = dir.Path();
    sys.OpenSound();
    ASSERT_TRUE(sys.SoundEnabled);
    ASSERT_EQ(sys.Sound().Format().Rate, 22050);
    ASSERT_EQ(sys.Sound().Format().Channels, 2);
    ResourceUnpacker unpacker(g.AppPath);
    UnpackResources(g, unpacker);
    LoadSounds(g);
    const std::pair<SoundBuffer, const char*> sounds[] = {
        {g.SndCardFlip1, "CARD_FLIP.WAV"},  {g.SndCardFlip2, "CARD_FLIP2.WAV"},
        {g.SndCardFlip3, "CARD_FLIP3.WAV"}, {g.SndSign1, "SIGN1.WAV"},
        {g.SndSign2, "SIGN2.WAV"},          {g.SndSign3, "SIGN3.WAV"},
        {g.SndShuffle, "SHUFFLE.WAV"},      {g.SndIntro, "INTRO.WAV"},
        {g.SndWinGame, "WIN_GAME.WAV"},     {g.SndLoseGame, "LOSE_GAME.WAV"}};
    for (const auto& [buffer, name] : sounds) {
      // The samples as the file holds them (already in the device's format).
      SDL_AudioSpec format{};
      Uint8* data = nullptr;
      Uint32 bytes = 0;
      const std::string path = AssetPath(g, std::string("res/sounds/") + name);
      ASSERT_NE(SDL_LoadWAV(path.c_str(), &format, &data, &bytes), nullptr) << name;
      EXPECT_EQ(format.format, AUDIO_S16SYS) << name;
      const auto* samples = reinterpret_cast<const int16_t*>(data);
      std::vector<int16_t> wav(samples, samples + bytes / 2);
      SDL_FreeWAV(data);

      ASSERT_TRUE(AsleepSoon(sys)) << name;
      const int64_t before = sys.Sound().FramesOut();
      SDL_Delay(50);  // asleep: not one buffer taken meanwhile
      ASSERT_EQ(sys.Sound().FramesOut(), before) << name;
      sys.PlaySound(buffer, false);
      played.push_back({name, before, std::move(wav)});
    }
    ASSERT_TRUE(AsleepSoon(sys));
    framesOut = sys.Sound().FramesOut();
    RemoveUnpackedResources(g, unpacker);
  }  // the device closes and its file is complete
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");

  std::ifstream in(out, std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), {});
  std::vector<int16_t> stream(raw.size() / 2);
  std::memcpy(stream.data(), raw.data(), stream.size() * 2);
  // The device wrote every buffer the mixer filled, and one of silence as it closed.
  ASSERT_GE(static_cast<int64_t>(stream.size()), framesOut * 2);
  const size_t oneFrame = 22050 / 60 * 2;  // samples of 1/60 s
  const auto silent = [&](size_t from, size_t to) {
    return std::all_of(stream.begin() + static_cast<ptrdiff_t>(from),
                       stream.begin() + static_cast<ptrdiff_t>(to),
                       [](int16_t v) { return v == 0; });
  };
  // Between opening the device and starting it, SDL's thread may already
  // write whole buffers of silence that the mixer never sees (more of them on
  // a loaded machine): the output is offset by those, and only by those.
  const size_t bufferSamples = 1024 * 2;
  size_t lead = 0;
  size_t heard = 0;  // samples accounted for so far
  for (const Played& p : played) {
    const auto startsAt = [&](size_t start) {
      return start + p.Samples.size() <= stream.size() &&
             std::equal(p.Samples.begin(), p.Samples.end(),
                        stream.begin() + static_cast<ptrdiff_t>(start));
    };
    const auto findFrom = [&](size_t trigger) {
      size_t start = trigger;
      while (start <= trigger + oneFrame && !startsAt(start)) start += 2;
      return start;
    };
    size_t trigger = lead + static_cast<size_t>(p.Trigger) * 2;
    size_t start = findFrom(trigger);
    if (heard == 0) {
      while (start > trigger + oneFrame && trigger + bufferSamples < stream.size()) {
        lead += bufferSamples;
        trigger += bufferSamples;
        start = findFrom(trigger);
      }
    }
    ASSERT_LE(start, trigger + oneFrame) << p.Name << " is late, cut or changed";
    EXPECT_TRUE(silent(heard, start)) << "something sounded before " << p.Name;
    heard = start + p.Samples.size();
  }
  EXPECT_TRUE(silent(heard, stream.size()));
}

}  // namespace
}  // namespace zandivar
