#include "app/scaled_unpacking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/headless/headless_platform.h"
#include "platform/render_scale.h"
#include "resources/scaled_pak.h"
#include "resources/unpack_resources.h"
#include "support/assets_fixture.h"
#include "support/pak_test_archives.h"
#include "table/load_assets.h"

namespace zandivar {
namespace {

using namespace pak_test;

TEST(RenderScale, TheSmallestThatCoversTheFittedOutput) {
  struct Case {
    int W, H, Scale;
  } cases[] = {
      {800, 600, 1},   {801, 600, 1},   {1024, 768, 2},  {1280, 800, 2},  {1280, 1024, 2},
      {1920, 1080, 2}, {1600, 1200, 2}, {2560, 1440, 3}, {3840, 2160, 4}, {7680, 4320, 4},
      {640, 480, 1},   {0, 0, 1},       {1920, -1, 1},   {2400, 1800, 3}, {2401, 1801, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RenderScaleFor(c.W, c.H, 800, 600), c.Scale) << c.W << "x" << c.H;
}

TEST(RenderScale, ChosenForTheOutputWithASharpTableWithinTheDisplaysLimit) {
  HeadlessPlatform sys;
  Game g(sys);
  sys.SetOutputSize(1920, 1080);
  g.SharpTable = true;
  EXPECT_EQ(ChooseRenderScale(g), 2);
  sys.SetMaxRenderScale(1);  // a display that fits frames on the CPU
  EXPECT_EQ(ChooseRenderScale(g), 1);
  sys.SetMaxRenderScale(4);
  g.SharpTable = false;
  EXPECT_EQ(ChooseRenderScale(g), 1);
  EXPECT_EQ(ScaledPakName(1), "res117.pak");
  EXPECT_EQ(ScaledPakName(3), "res117-3x.pak");
}

// Archives of some scales beside the program, each marking its own tree.
class ScaledUnpack : public ::testing::Test {
 protected:
  ScaledUnpack() { g.AppPath = app.Path(); }
  static std::vector<Member> Members(int k) {
    return {{"Xounds_CARD_FLIP.WAV", Bytes("RIFF")},
            {"Xitmaps_scale.txt", Bytes(std::to_string(k))}};
  }
  void Archive(int k, std::vector<uint8_t> bytes = {}) {
    WriteBytes(app.Path() + ScaledPakName(k), bytes.empty() ? BuildArchive(Members(k)) : bytes);
  }
  // The whole unpacking, as the start runs it.
  void Unpack() {
    ScaledUnpacking unpacking(g, unpacker, log);
    unpacking.Begin();
    unpacking.Start();
    unpacking.Finish();
  }
  std::string TreeScale() const {
    const std::vector<uint8_t> bytes = ReadBytes(g.ResourcePath + "res/Bitmaps/scale.txt");
    return std::string(bytes.begin(), bytes.end());
  }

  TempFolder app;
  HeadlessPlatform sys;
  Game g{sys};
  ResourceUnpacker unpacker{app.Path()};
  std::ostringstream log;
};

TEST_F(ScaledUnpack, TheWantedScaleWhenItsArchiveIsSound) {
  for (int k = 1; k <= 3; ++k) Archive(k);
  g.RenderScale = 3;
  Unpack();
  EXPECT_EQ(g.RenderScale, 3);
  EXPECT_EQ(TreeScale(), "3");
  EXPECT_EQ(log.str(), "");
}

TEST_F(ScaledUnpack, AMissingOrDamagedHigherArchiveGivesWayToTheNextLower) {
  Archive(1);
  Archive(2);
  std::vector<uint8_t> truncated = BuildArchive(Members(3));
  truncated.pop_back();
  Archive(3, truncated);
  g.RenderScale = 4;  // and no archive of scale 4 at all
  Unpack();
  EXPECT_EQ(g.RenderScale, 2);
  EXPECT_EQ(TreeScale(), "2");
  // One line for each archive passed over, naming it.
  const std::string text = log.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
  EXPECT_NE(text.find("res117-4x.pak is missing. Using res117-3x.pak instead.\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("res117-3x.pak is truncated"), std::string::npos) << text;
}

// The plain archive the lower scale falls back to is checked whole: the
// game's own here, with every file the loading asks for.
TEST_F(ScaledUnpack, AnAbortedHigherArchiveLeavesNothingOfItsOwn) {
  std::filesystem::copy_file(BuiltPakPath(), app.Path() + kPakFileName);
  std::vector<Member> odd = Members(2);
  odd.push_back({"dummy_unexpected", Bytes("x")});
  Archive(2, BuildArchive(odd));
  g.RenderScale = 2;
  Unpack();
  EXPECT_EQ(g.RenderScale, 1);
  EXPECT_FALSE(std::filesystem::exists(g.ResourcePath + "res/Bitmaps/scale.txt"));
  EXPECT_TRUE(std::filesystem::exists(g.ResourcePath + "res/Bitmaps/Back_800x600.bmp"));
  RemoveUnpackedResources(g, unpacker);
}

TEST_F(ScaledUnpack, WithoutThePlainArchiveTheStartFails) {
  g.RenderScale = 2;
  EXPECT_THROW(Unpack(), UnpackError);
  EXPECT_EQ(g.RenderScale, 1);
}

// The pictures to decode ahead are named before their files are written and
// found on disk by the writing thread: the paths must be the ones the load
// opens after.
TEST(ScaledUnpacking, PicturesDecodedAheadAreThoseLoaded) {
  for (const char* deck : {"Royal", "Roya2"}) {
    SCOPED_TRACE(deck);
    TempFolder app;
    std::filesystem::copy_file(BuiltPakPath(), app.Path() + kPakFileName);
    HeadlessPlatform sys;
    Game g(sys);
    g.AppPath = app.Path();
    g.ResolutionTag = "800x600";
    g.DeckFolder = deck;
    std::ostringstream log;
    ResourceUnpacker unpacker(app.Path());
    ScaledUnpacking unpacking(g, unpacker, log);
    unpacking.Begin();
    std::vector<std::string> found;
    unpacking.Start([&g, &found, names = PictureNames(g)] { found = AssetPaths(g, names); });
    unpacking.Finish();
    EXPECT_EQ(found, PictureFiles(g));
    for (const std::string& path : found) EXPECT_TRUE(std::filesystem::exists(path)) << path;
    RemoveUnpackedResources(g, unpacker);
  }
}

}  // namespace
}  // namespace zandivar
