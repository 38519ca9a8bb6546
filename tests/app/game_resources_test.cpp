// Unpacking for the game: the tree's root in the store, the table picture
// decoded on the way handed to the platform, and the loading from the tree.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/scaled_unpacking.h"
#include "platform/decode/picture_decode.h"
#include "platform/headless/headless_platform.h"
#include "resources/pak_archive.h"
#include "support/assets_fixture.h"
#include "support/pak_test_archives.h"
#include "table/load_assets.h"

namespace zandivar {
namespace {

namespace fs = std::filesystem;
using namespace pak_test;

// Gives the paths below root, relative to it. Directories end in "/"; a link to a directory does
// not, and is not entered. A root that cannot be opened gives an empty set, and an error on the
// way ends the walk with what was found so far.
std::set<std::string> Listing(const std::string& root) {
  std::set<std::string> out;
  std::error_code ec;
  const std::string prefix = root.back() == '/' ? root : root + "/";
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::string rel = it->path().string().substr(prefix.size());
    if (it->is_directory() && !it->is_symlink()) rel += "/";
    out.insert(rel);
  }
  return out;
}

const Member kMarker{"Xounds_CARD_FLIP.WAV", Bytes("RIFF")};
const std::set<std::string> kOnlyTheArchive = {kPakFileName};

class GameResources : public ::testing::Test {
 protected:
  GameResources() {
    g.AppPath = app.Path();
    g.ResolutionTag = "800x600";
    g.DeckFolder = "Royal";
  }
  // Runs even when an ASSERT leaves a test early. A test may already have removed the tree itself,
  // so a second call has to be harmless.
  ~GameResources() override { RemoveUnpackedResources(g, unpacker); }
  void Archive(const std::vector<Member>& members) {
    WriteBytes(app.Path() + kPakFileName, BuildArchive(members));
  }
  std::string At(const std::string& rel) const { return g.ResourcePath + rel; }

  TempFolder app;
  HeadlessPlatform sys;
  Game g{sys};
  ResourceUnpacker unpacker{app.Path()};
};

TEST_F(GameResources, TheJpegBackgroundIsAlsoWrittenAsABitmap) {
  PakArchive built;
  ASSERT_TRUE(built.OpenQ2Pak(BuiltPakPath())) << built.LastError();
  std::vector<uint8_t> jpeg;
  // NumEntrys is the last index, not the count, hence the <=.
  for (int32_t i = 0; i <= built.NumEntrys(); ++i)
    if (built.EntryName(i) == "Xitmaps_Back_800x600.jpg") jpeg = built.ReadMember(i);
  ASSERT_FALSE(jpeg.empty());
  Archive({kMarker, {"Xitmaps_Back_800x600.jpg", jpeg}});
  UnpackResources(g, unpacker);
  EXPECT_EQ(ReadBytes(At("res/Bitmaps/Back_800x600.jpg")), jpeg);
  std::string error;
  const auto fromJpeg = DecodePictureFile(At("res/Bitmaps/Back_800x600.jpg"), error);
  const auto fromBmp = DecodePictureFile(At("res/Bitmaps/Back_800x600.bmp"), error);
  ASSERT_NE(fromBmp, nullptr) << error;
  ASSERT_NE(fromJpeg, nullptr);
  EXPECT_EQ(fromBmp->Width(), 800);
  EXPECT_EQ(fromBmp->Height(), 600);
  EXPECT_EQ(fromBmp->Pixels(), fromJpeg->Pixels());

  // Loading the bitmap takes the picture the unpacking decoded: it is not read
  // again (here it is spoilt, which a decode would refuse), and only once.
  WriteBytes(At("res/Bitmaps/Back_800x600.bmp"), Bytes("BM spoilt"));
  std::unique_ptr<Surface> loaded;
  sys.CreateSurfaceFromFile(loaded, AssetPath(g, "res/bitmaps/Back_800x600.bmp"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Pixels(), fromBmp->Pixels());
  // The first load used up the kept picture, so this one turns to the spoilt file and ends the
  // program.
  EXPECT_THROW(sys.CreateSurfaceFromFile(loaded, AssetPath(g, "res/bitmaps/Back_800x600.bmp")),
               ProgramExit);
}

// The user's cache folder, for a program folder that cannot be written.
class GameResourcesReadOnly : public GameResources {
 protected:
  GameResourcesReadOnly() {
    const char* old = std::getenv("XDG_CACHE_HOME");
    // had_ keeps an unset variable apart from one set to an empty string, so that the destructor
    // can restore either. The value is copied before setenv, which may invalidate old.
    had_ = old != nullptr;
    if (had_) old_ = old;
    ::setenv("XDG_CACHE_HOME", (cache.Path() + "cache").c_str(), 1);
  }
  // Runs before the base destructor and before app is destroyed, so the folder is writable by the
  // time the tree and the folder itself are removed.
  ~GameResourcesReadOnly() override {
    if (had_)
      ::setenv("XDG_CACHE_HOME", old_.c_str(), 1);
    else
      ::unsetenv("XDG_CACHE_HOME");
    ::chmod(app.Path().c_str(), 0700);
  }
  TempFolder cache;
  bool had_ = false;
  std::string old_;
};

TEST_F(GameResourcesReadOnly, TheTreeGoesToTheCacheFolderAndNothingStays) {
  fs::copy_file(BuiltPakPath(), app.Path() + kPakFileName);
  const std::string folder = ResourceFolderFor(app.Path(), false);
  // XDG_CACHE_HOME is the temporary folder plus "cache", to which the function adds "/zandivar/".
  EXPECT_EQ(folder, cache.Path() + "cache/zandivar/");
  EXPECT_EQ(ResourceFolderFor(app.Path(), true), g.AppPath);
  // UnpackInto is called directly, with the folder given by hand, so the test must set
  // ResourcePath itself before At and the loaders can use it.
  PendingMembers m = unpacker.UnpackInto(folder, "Royal");
  g.ResourcePath = m.Tree->Root();
  // rfind limited to position 0 is a prefix test; the rest of the root's name is left open.
  EXPECT_EQ(g.ResourcePath.rfind(folder + kUnpackedTreePrefix, 0), 0u) << g.ResourcePath;
  EXPECT_TRUE(fs::exists(At("res/Sounds/CARD_FLIP.WAV")));
  EXPECT_TRUE(fs::exists(At("res/Bitmaps/Back_800x600.bmp")));
  sys.OpenSound();
  LoadSounds(g);
  LoadImages(g);
  ASSERT_NE(g.CardFaces[51], nullptr);
  EXPECT_EQ(sys.LoadedSounds().front(), At("res/Sounds/CARD_FLIP.WAV"));
  RemoveUnpackedResources(g, unpacker);
  EXPECT_EQ(Listing(app.Path()), kOnlyTheArchive);
  // The zandivar folder that held the tree is gone too, while the cache folder around it stays.
  EXPECT_EQ(Listing(cache.Path()), std::set<std::string>{"cache/"});
}

TEST(GameResourcesStart, LeavesNoTreeBehind) {
  LoadedAssets a;
  ASSERT_EQ(a.Error(), "");
  ASSERT_NE(a.g.Background, nullptr);
  // Checked first because an empty path never exists, and the next check would then pass without
  // proving anything.
  EXPECT_FALSE(a.g.ResourcePath.empty());
  EXPECT_FALSE(fs::exists(a.g.ResourcePath));
}

}  // namespace
}  // namespace zandivar
