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

// The table fits the output as closely as whole pixels allow (steps of 4 x 3
// pixels), between one and four pixels a unit.
TEST(RenderScale, TheScaleAtWhichTheTableFitsTheOutput) {
  struct Case {
    int W, H, Steps;
  } cases[] = {
      {800, 600, 200},   {801, 600, 200},   {1024, 768, 256},  {1280, 800, 266},
      {1280, 1024, 320}, {1920, 1080, 360}, {1600, 1200, 400}, {2560, 1440, 480},
      {3840, 2160, 720}, {7680, 4320, 800}, {640, 480, 200},   {0, 0, 200},
      {1920, -1, 200},   {2400, 1800, 600}, {2401, 1801, 600}, {1083, 813, 270},
  };
  for (const Case& c : cases) {
    const PixelScale s = RenderScaleFor(c.W, c.H, 800, 600);
    EXPECT_EQ(s.Steps(), c.Steps) << c.W << "x" << c.H;
    // The table in whole pixels, on the output when it is large enough.
    EXPECT_EQ(s.Pixel(800), 4 * c.Steps);
    EXPECT_EQ(s.Pixel(600), 3 * c.Steps);
    if (c.W >= 800 && c.H >= 600 && c.Steps < 800) {
      EXPECT_LE(s.Pixel(800), c.W);
      EXPECT_LE(s.Pixel(600), c.H);
    }
  }
}

TEST(RenderScale, ChosenForTheOutputWithASharpTable) {
  HeadlessPlatform sys;
  Game g(sys);
  sys.SetOutputSize(1920, 1080);
  g.SharpTable = true;
  EXPECT_EQ(ChooseRenderScale(g), PixelScale::InSteps(360));
  g.SharpTable = false;
  EXPECT_EQ(ChooseRenderScale(g), PixelScale::Whole(1));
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

// The archive of the whole scale at or above the render scale.
TEST_F(ScaledUnpack, TheWantedScaleWhenItsArchiveIsSound) {
  for (int k = 1; k <= 3; ++k) Archive(k);
  const struct {
    PixelScale Scale;
    int Archive;
  } cases[] = {{PixelScale::Whole(3), 3},
               {PixelScale::InSteps(360), 2},
               {PixelScale::InSteps(401), 3},
               {PixelScale::Whole(1), 1}};
  for (const auto& c : cases) {
    g.RenderScale = c.Scale;
    Unpack();
    EXPECT_EQ(g.PictureScale, c.Archive) << c.Scale.Factor();
    EXPECT_EQ(TreeScale(), std::to_string(c.Archive));
    EXPECT_EQ(g.RenderScale, c.Scale);
    unpacker.Remove(g.ResourcePath);
  }
  EXPECT_EQ(log.str(), "");
}

TEST_F(ScaledUnpack, AMissingOrDamagedHigherArchiveGivesWayToTheNextLower) {
  Archive(1);
  Archive(2);
  std::vector<uint8_t> truncated = BuildArchive(Members(3));
  truncated.pop_back();
  Archive(3, truncated);
  g.RenderScale = PixelScale::Whole(4);  // and no archive of scale 4 at all
  Unpack();
  EXPECT_EQ(g.PictureScale, 2);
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
  g.RenderScale = PixelScale::InSteps(360);
  Unpack();
  EXPECT_EQ(g.PictureScale, 1);
  EXPECT_FALSE(std::filesystem::exists(g.ResourcePath + "res/Bitmaps/scale.txt"));
  EXPECT_TRUE(std::filesystem::exists(g.ResourcePath + "res/Bitmaps/Back_800x600.bmp"));
  RemoveUnpackedResources(g, unpacker);
}

TEST_F(ScaledUnpack, WithoutThePlainArchiveTheStartFails) {
  g.RenderScale = PixelScale::Whole(2);
  EXPECT_THROW(Unpack(), UnpackError);
  EXPECT_EQ(g.PictureScale, 1);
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
    unpacking.Start([&g, &found, names = PictureNames(g)] { found = PicturePaths(g, names); });
    unpacking.Finish();
    EXPECT_EQ(found, PictureFiles(g));
    for (const std::string& path : found) EXPECT_TRUE(std::filesystem::exists(path)) << path;
    RemoveUnpackedResources(g, unpacker);
  }
}

// The table picture resampled on the unpacking's thread is the one the
// loading would resample itself, and the other pictures load at their scale.
TEST(ScaledUnpacking, TheTablePictureFittedAheadIsTheOneLoaded) {
  TempFolder app;
  const std::filesystem::path built = std::filesystem::path(BuiltPakPath()).parent_path();
  for (int k = 1; k <= 2; ++k)
    std::filesystem::copy_file(built / ScaledPakName(k), app.Path() + ScaledPakName(k));
  std::unique_ptr<Surface> background[2], card[2];
  for (int ahead = 0; ahead < 2; ++ahead) {
    HeadlessPlatform sys;
    Game g(sys);
    g.AppPath = app.Path();
    g.ResolutionTag = "800x600";
    g.RenderScale = PixelScale::InSteps(360);
    sys.SetRenderScale(g.RenderScale);
    std::ostringstream log;
    ResourceUnpacker unpacker(app.Path());
    ScaledUnpacking unpacking(g, unpacker, log);
    unpacking.Begin();
    if (ahead)
      unpacking.StartDecodingPictures();
    else
      unpacking.Start();
    unpacking.Finish();
    ASSERT_EQ(g.PictureScale, 2);
    LoadImages(g);
    background[ahead] = std::move(g.Background);
    card[ahead] = std::move(g.CardFaces[0]);
    RemoveUnpackedResources(g, unpacker);
  }
  for (auto* pictures : {background, card}) {
    EXPECT_EQ(pictures[1]->Scale(), PixelScale::InSteps(360));
    EXPECT_EQ(pictures[1]->Width(), pictures[0]->Width());
    EXPECT_EQ(pictures[1]->Pixels(), pictures[0]->Pixels());
  }
  EXPECT_EQ(background[1]->Width(), 1440);
}

}  // namespace
}  // namespace zandivar
