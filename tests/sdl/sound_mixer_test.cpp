#include "platform/sdl/sound_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace zandivar {
namespace {

// Mono clips keep the numbers readable: the mixer only counts samples.
std::vector<int16_t> MixOf(SoundMixer& m, size_t samples) {
  std::vector<int16_t> out(samples, 777);  // whatever the buffer held before
  m.Mix(out.data(), out.size());
  return out;
}

TEST(SoundMixer, AClipPlaysWholeOnceThenSilenceAndAStartWhilePlayingGoesOn) {
  SoundMixer m;
  m.ReplaceClip(0, {1, 2, 3, 4, 5});
  EXPECT_EQ(MixOf(m, 3), (std::vector<int16_t>{0, 0, 0}));  // nothing started
  ASSERT_TRUE(m.Play(0, false));
  EXPECT_EQ(MixOf(m, 3), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_FALSE(m.Play(0, false));  // goes on, not restarted
  EXPECT_TRUE(m.Playing(0));
  EXPECT_EQ(MixOf(m, 4), (std::vector<int16_t>{4, 5, 0, 0}));  // ends inside the buffer
  EXPECT_FALSE(m.Playing(0));
  EXPECT_FALSE(m.AnyPlaying());
  ASSERT_TRUE(m.Play(0, false));  // ended: starts from the beginning
  EXPECT_EQ(MixOf(m, 2), (std::vector<int16_t>{1, 2}));
}

TEST(SoundMixer, ChannelsAddInOrderEachSumHeldTo16Bits) {
  SoundMixer m;
  m.ReplaceClip(0, {30000, -30000, 100});
  m.ReplaceClip(2, {10000, -10000, 200});
  m.ReplaceClip(3, {-5000, 5000, 300});
  for (size_t c : {0u, 2u, 3u}) ASSERT_TRUE(m.Play(c, false));
  // 30000 + 10000 holds at 32767 before the third adds -5000, as
  // SDL_MixAudioFormat adds one channel after the other.
  EXPECT_EQ(MixOf(m, 3), (std::vector<int16_t>{27767, -27768, 600}));
}

TEST(SoundMixer, ALoopWrapsAcrossBuffersUntilHalted) {
  SoundMixer m;
  m.ReplaceClip(1, {7, 8, 9});
  ASSERT_TRUE(m.Play(1, true));
  EXPECT_EQ(MixOf(m, 4), (std::vector<int16_t>{7, 8, 9, 7}));
  EXPECT_EQ(MixOf(m, 5), (std::vector<int16_t>{8, 9, 7, 8, 9}));
  m.HaltAll();
  EXPECT_EQ(MixOf(m, 2), (std::vector<int16_t>{0, 0}));
}

TEST(SoundMixer, AReplacedClipStopsItsChannelAndComesBack) {
  SoundMixer m;
  m.ReplaceClip(0, {1, 2, 3});
  ASSERT_TRUE(m.Play(0, false));
  MixOf(m, 1);
  EXPECT_EQ(m.ReplaceClip(0, {}), (SoundClip{1, 2, 3}));
  EXPECT_FALSE(m.Playing(0));
  EXPECT_FALSE(m.Play(0, false));  // an empty channel has nothing to play
  EXPECT_FALSE(m.Play(9, false));  // nor has one never given a clip
  EXPECT_EQ(MixOf(m, 2), (std::vector<int16_t>{0, 0}));
}

}  // namespace
}  // namespace zandivar
