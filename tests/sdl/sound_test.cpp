#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "sdl_test_support.h"
#include "support/temp_folder.h"

namespace zandivar {
namespace {

using sdltest::Captured;
using sdltest::TestOptions;
using sdltest::UseDummyDrivers;
using sdltest::WavBytes;
using sdltest::WriteBytes;

int g_finished = 0;
void CountFinished(int /*channel*/) {
  ++g_finished;
}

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

TEST(SdlSound, RetriggerDoesNotRestartAndDifferentSoundsPlayTogether) {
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
  // Every sound has a channel of its own, all of them allocated (a channel
  // beyond the allocated ones would play nothing).
  for (int i = 0; i < 12; ++i) EXPECT_EQ(sys.SoundChannel(s[i]), i);
  EXPECT_GE(Mix_AllocateChannels(-1), 12);

  g_finished = 0;
  Mix_ChannelFinished(CountFinished);
  sys.PlaySound(s[0], false);
  ASSERT_EQ(Mix_Playing(sys.SoundChannel(s[0])), 1);
  sys.PlaySound(s[0], false);  // still playing: goes on, is not halted and restarted
  sys.PlaySound(s[0], false);
  EXPECT_EQ(g_finished, 0);
  EXPECT_EQ(Mix_Playing(-1), 1);
  sys.PlaySound(s[5], false);
  sys.PlaySound(s[11], false);
  EXPECT_EQ(Mix_Playing(-1), 3);

  // The check is what keeps it going: a bare restart halts the channel first.
  Mix_PlayChannel(sys.SoundChannel(s[0]), Mix_GetChunk(sys.SoundChannel(s[0])), 0);
  EXPECT_EQ(g_finished, 1);

  // Released sounds stop and their numbers no longer play.
  SoundBuffer released = s[5];
  sys.ReleaseSound(s[5]);
  EXPECT_EQ(s[5], 0);
  EXPECT_EQ(Mix_Playing(5), 0);
  sys.PlaySound(released, false);
  EXPECT_EQ(Mix_Playing(5), 0);
  Mix_ChannelFinished(nullptr);
}

}  // namespace
}  // namespace zandivar
