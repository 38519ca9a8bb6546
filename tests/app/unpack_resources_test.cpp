/*
 * Exercises unpacking the game's archive into a res tree and removing that tree again. Typically a
 * case writes a small archive into a temporary program folder, runs UnpackResources on a Game, and
 * compares the complete folder listing with an expected set, so a stray file fails the test just
 * as a lost one does. One file, res/Sounds/CARD_FLIP.WAV, ties the two operations together: while
 * it exists unpacking is skipped, and without it removal does nothing. Failures have to leave no
 * tree behind, since a leftover marker would make the next start trust a partial one. The later
 * cases put the tree in a cache folder chosen through the environment, which their fixture
 * restores.
 */
#include "app/unpack_resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/pak_archive.h"
#include "app/pak_archive_format.h"
#include "pak_test_archives.h"
#include "platform/decode/picture_decode.h"
#include "platform/headless/headless_platform.h"
#include "support/assets_fixture.h"
#include "table/load_assets.h"

namespace zandivar {
namespace {

namespace fs = std::filesystem;
using namespace pak_test;

// Every path under root, relative, as "a/b" ("a/" for folders).
std::set<std::string> Listing(const std::string& root) {
  // A root that is absent or cannot be opened gives an empty set: the error code ends the loop
  // instead of throwing.
  std::set<std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::string rel = fs::relative(it->path(), root).string();
    // is_directory follows links, so a link to a folder is ruled out by hand and listed like a
    // file, without the slash.
    if (it->is_directory() && !it->is_symlink()) rel += "/";
    out.insert(rel);
  }
  return out;
}

// Unpacking makes all of these folders even when no member goes into them, and Listing reports
// folders too, so each expected set starts from here.
const std::set<std::string> kEmptyTree = {"res/",         "res/fntFonts/", "res/Sounds/",
                                          "res/Bitmaps/", "res/Numbers/",  "res/Royal/",
                                          "res/Roya2/"};

// The listing expected after a successful unpacking: the folders, the given files and the archive,
// which stays beside the tree.
std::set<std::string> TreeWith(std::initializer_list<std::string> files) {
  std::set<std::string> s = kEmptyTree;
  s.insert(files);
  s.insert(kPakFileName);
  return s;
}

class Unpack : public ::testing::Test {
 protected:
  Unpack() {
    g.AppPath = app.Path();
    g.ResolutionTag = "800x600";
    g.DeckFolder = "Royal";
  }
  void Archive(const std::vector<Member>& members) {
    WriteBytes(app.Path() + kPakFileName, BuildArchive(members));
  }
  // Nothing is put between the two parts, so the folder's path has to end in a slash and rel must
  // not start with one.
  std::string At(const std::string& rel) const { return app.Path() + rel; }

  TempFolder app;
  TempFolder outside;
  // Has to stay above g, which is constructed from it: members are built in the order they are
  // declared.
  HeadlessPlatform sys;
  Game g{sys};
};

// Lands as res/Sounds/CARD_FLIP.WAV, the file that marks a tree as unpacked. Archives whose tree
// is to be removed later need it.
const Member kMarker{"Xounds_CARD_FLIP.WAV", Bytes("RIFF")};

// The name up to its first underscore picks the folder and is dropped; later underscores stay.
// Xumbers_NUM_2.bmp thus becomes res/Numbers/NUM_2.bmp.
TEST_F(Unpack, PrefixesSelectTheFolders) {
  Archive({{"XntFonts_f.bmp", Bytes("1")},
           kMarker,
           {"Xitmaps_line_horz.bmp", Bytes("3")},
           {"Xoyal_KS.BMP", Bytes("4")},
           {"Xoya2_KS.BMP", Bytes("5")},
           {"Xumbers_NUM_2.bmp", Bytes("6")}});
  UnpackResources(g);
  // Empty stands for a tree in the program folder itself; a tree elsewhere has its folder here, as
  // the cache test below checks.
  EXPECT_EQ(g.ResourcePath, "");
  EXPECT_EQ(Listing(app.Path()),
            TreeWith({"res/fntFonts/f.bmp", "res/Sounds/CARD_FLIP.WAV", "res/Bitmaps/line_horz.bmp",
                      "res/Royal/KS.BMP", "res/Roya2/KS.BMP", "res/Numbers/NUM_2.bmp"}));
  EXPECT_EQ(ReadBytes(At("res/Numbers/NUM_2.bmp")), Bytes("6"));
  // Both decks have a KS.BMP, so the content shows that neither was written over the other.
  EXPECT_EQ(ReadBytes(At("res/Roya2/KS.BMP")), Bytes("5"));
  RemoveUnpackedResources(g);
  EXPECT_EQ(Listing(app.Path()), std::set<std::string>{kPakFileName});
}

// Skipping is no error: the marker comes last and is still written. Sounds_A.WAV is skipped
// because its prefix is the folder's real name, not the one archives use.
TEST_F(Unpack, PlaceholdersAndMembersForNoFolderAreSkipped) {
  Archive({{"dumm117", Bytes("p")},
           {"dumm117 and more", Bytes("p")},
           {"dummy2_x", Bytes("p")},
           {"Sounds_A.WAV", Bytes("no prefix")},
           kMarker});
  UnpackResources(g);
  EXPECT_FALSE(g.UnpackAborted);
  EXPECT_EQ(Listing(app.Path()), TreeWith({"res/Sounds/CARD_FLIP.WAV"}));
}

// A member named just "dummy" is not one of the skipped placeholders. It ends the unpacking with
// an error naming both the member and the archive, and the marker ahead of it must not survive.
TEST_F(Unpack, AnUnexpectedPlaceholderRemovesTheTreeAndStops) {
  Archive({kMarker,
           {"Xitmaps_a.bmp", Bytes("a")},
           {"dummy", Bytes("p")},
           {"Xitmaps_b.bmp", Bytes("b")}});
  try {
    UnpackResources(g);
    FAIL() << "unpacking went on";
  } catch (const UnpackError& e) {
    EXPECT_NE(std::string(e.what()).find("\"dummy\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(At(kPakFileName)), std::string::npos) << e.what();
  }
  EXPECT_TRUE(g.UnpackAborted);
  EXPECT_EQ(Listing(app.Path()), std::set<std::string>{kPakFileName});
}

// The content "old" shows that nothing was rewritten. Removal goes by the marker alone, so it also
// takes a tree that this run did not unpack.
TEST_F(Unpack, TheMarkerFileSkipsUnpackingAndTheTreeStillGoes) {
  fs::create_directories(At("res/Sounds"));
  fs::create_directories(At("res/Bitmaps"));
  WriteBytes(At("res/Sounds/CARD_FLIP.WAV"), Bytes("old"));
  WriteBytes(At("res/Bitmaps/mouse.bmp"), Bytes("old"));
  // No archive at all: it is not needed.
  UnpackResources(g);
  EXPECT_EQ(ReadBytes(At("res/Sounds/CARD_FLIP.WAV")), Bytes("old"));
  RemoveUnpackedResources(g);
  EXPECT_TRUE(Listing(app.Path()).empty());
}

// A res folder without the marker is not taken for an unpacked tree, so its files are left alone.
TEST_F(Unpack, WithoutTheMarkerRemovingDoesNothing) {
  fs::create_directories(At("res/Bitmaps"));
  WriteBytes(At("res/Bitmaps/keep.bmp"), Bytes("x"));
  RemoveUnpackedResources(g);
  EXPECT_TRUE(fs::exists(At("res/Bitmaps/keep.bmp")));
}

TEST_F(Unpack, ALeftOverTreeWithoutTheMarkerIsReused) {
  fs::create_directories(At("res/Bitmaps"));
  // Longer than the new content on purpose: writing "new" over it without cutting the file would
  // leave "newle and longer".
  WriteBytes(At("res/Bitmaps/mouse.bmp"), Bytes("stale and longer"));
  Archive({{"Xitmaps_mouse.bmp", Bytes("new")}, kMarker});
  UnpackResources(g);
  EXPECT_EQ(ReadBytes(At("res/Bitmaps/mouse.bmp")), Bytes("new"));
}

TEST_F(Unpack, TheJpegBackgroundIsAlsoWrittenAsABitmap) {
  // The picture has to be a real JPEG, so it is taken from the game's built archive rather than
  // made up here.
  PakArchive built;
  ASSERT_TRUE(built.OpenQ2Pak(BuiltPakPath())) << built.LastError();
  std::vector<uint8_t> jpeg;
  for (int32_t i = 0; i <= built.NumEntrys(); ++i)
    if (built.EntryName(i) == "Xitmaps_Back_800x600.jpg") jpeg = built.ReadMember(i);
  ASSERT_FALSE(jpeg.empty());
  Archive({kMarker, {"Xitmaps_Back_800x600.jpg", jpeg}});
  UnpackResources(g);
  EXPECT_EQ(ReadBytes(At("res/Bitmaps/Back_800x600.jpg")), jpeg);
  std::string error;
  const auto fromJpeg = DecodePictureFile(At("res/Bitmaps/Back_800x600.jpg"), error);
  const auto fromBmp = DecodePictureFile(At("res/Bitmaps/Back_800x600.bmp"), error);
  ASSERT_NE(fromBmp, nullptr) << error;
  ASSERT_NE(fromJpeg, nullptr);
  EXPECT_EQ(fromBmp->Width(), 800);
  EXPECT_EQ(fromBmp->Height(), 600);
  // The bitmap must hold exactly the pixels the JPEG decodes to, so the two are compared without
  // any tolerance.
  EXPECT_EQ(fromBmp->Pixels(), fromJpeg->Pixels());

  // Loading the bitmap takes the picture the unpacking decoded: it is not read
  // again (here it is spoilt, which a decode would refuse), and only once.
  WriteBytes(At("res/Bitmaps/Back_800x600.bmp"), Bytes("BM spoilt"));
  std::unique_ptr<Surface> loaded;
  // The path says bitmaps while the tree has Bitmaps; the kept picture must be found in spite of
  // the different case.
  sys.CreateSurfaceFromFile(loaded, AssetPath(g, "res/bitmaps/Back_800x600.bmp"), false);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Pixels(), fromBmp->Pixels());
  EXPECT_THROW(
      sys.CreateSurfaceFromFile(loaded, AssetPath(g, "res/bitmaps/Back_800x600.bmp"), false),
      ProgramExit);
}

// Writing the bitmap needs the JPEG decoded, so a picture that does not decode fails the whole
// unpacking. The marker comes first in this archive and has to go as well, or the next start would
// skip unpacking.
TEST_F(Unpack, ABrokenJpegIsADamagedArchive) {
  Archive({kMarker, {"Xitmaps_Back_800x600.jpg", Bytes("not a picture")}});
  EXPECT_THROW(UnpackResources(g), UnpackError);
  EXPECT_EQ(Listing(app.Path()), std::set<std::string>{kPakFileName});
}

TEST_F(Unpack, NamesThatEscapeTheirFolderWriteNothing) {
  fs::create_directories(At("sub"));
  // The way from the Sounds folder to the other temporary folder: with /tmp/a/ and /tmp/b/ it is
  // ../../../b.
  const std::string out = fs::relative(outside.Path(), At("res/Sounds")).string();
  // Each bad name is skipped by itself and the unpacking goes on, which ok.WAV at the end proves.
  // Refused are an empty rest, the dot names, and a rest holding a slash, a backslash or a colon.
  Archive({kMarker,
           {"Xounds_../escaped", Bytes("x")},
           {"Xounds_..", Bytes("x")},
           {"Xounds_.", Bytes("x")},
           {"Xounds_", Bytes("x")},
           {"Xounds_" + out + "/escaped", Bytes("x")},
           {"Xounds_a\\b", Bytes("x")},
           {"Xounds_C:evil", Bytes("x")},
           {"Xitmaps_/etc/escaped", Bytes("x")},
           {"../escaped", Bytes("x")},
           {"/tmp/escaped", Bytes("x")},
           {"Xounds_ok.WAV", Bytes("ok")}});
  UnpackResources(g);
  EXPECT_EQ(Listing(app.Path()),
            TreeWith({"res/Sounds/CARD_FLIP.WAV", "res/Sounds/ok.WAV", "sub/"}));
  EXPECT_TRUE(Listing(outside.Path()).empty());
}

// Unlike a bad member name, a link in place of one of the tree's folders stops the unpacking,
// because every file for that folder would land elsewhere.
TEST_F(Unpack, AFolderOfTheTreeThatIsALinkIsRefused) {
  fs::create_directories(At("res"));
  fs::create_directory_symlink(outside.Path(), At("res/Sounds"));
  Archive({kMarker});
  EXPECT_THROW(UnpackResources(g), UnpackError);
  EXPECT_TRUE(Listing(outside.Path()).empty());
  // The clean-up removed the link, not what it points to.
  EXPECT_TRUE(fs::exists(outside.Path()));
  EXPECT_FALSE(fs::exists(At("res")));
}

// Opening the link for writing would change the file it points to, so the link itself has to give
// way to a new regular file.
TEST_F(Unpack, AFileThatIsALinkIsReplacedNotWrittenThrough) {
  fs::create_directories(At("res/Sounds"));
  WriteBytes(outside.Path() + "victim", Bytes("keep"));
  fs::create_symlink(outside.Path() + "victim", At("res/Sounds/CARD_FLIP2.WAV"));
  Archive({kMarker, {"Xounds_CARD_FLIP2.WAV", Bytes("new")}});
  UnpackResources(g);
  EXPECT_EQ(ReadBytes(outside.Path() + "victim"), Bytes("keep"));
  EXPECT_FALSE(fs::is_symlink(At("res/Sounds/CARD_FLIP2.WAV")));
  EXPECT_EQ(ReadBytes(At("res/Sounds/CARD_FLIP2.WAV")), Bytes("new"));
}

TEST_F(Unpack, RemovingNeverFollowsALinkOutOfTheTree) {
  Archive({kMarker});
  UnpackResources(g);
  WriteBytes(outside.Path() + "precious", Bytes("keep"));
  // The tree now holds things unpacking never made: a link, nested folders and a hidden file. All
  // must go, while the link's target keeps its content.
  fs::create_directory_symlink(outside.Path(), At("res/Bitmaps/link"));
  fs::create_directories(At("res/Bitmaps/deeper/still"));
  WriteBytes(At("res/Bitmaps/deeper/still/f"), Bytes("x"));
  WriteBytes(At("res/.hidden"), Bytes("x"));
  RemoveUnpackedResources(g);
  EXPECT_EQ(Listing(app.Path()), std::set<std::string>{kPakFileName});
  EXPECT_EQ(ReadBytes(outside.Path() + "precious"), Bytes("keep"));
}

TEST_F(Unpack, AMissingArchiveIsNamedAndLeavesNoTree) {
  try {
    UnpackResources(g);
    FAIL();
  } catch (const UnpackError& e) {
    EXPECT_EQ(std::string(e.what()),
              "The game's resource file " + At(kPakFileName) + " is missing.");
  }
  // Not even an empty res folder, or an empty archive made by opening it, may remain.
  EXPECT_TRUE(Listing(app.Path()).empty());
}

TEST_F(Unpack, ADamagedArchiveIsNamedAndLeavesNoTree) {
  std::vector<uint8_t> bytes = BuildArchive({kMarker, {"Xitmaps_a.bmp", Bytes("abc")}});
  // One byte short is enough: the archive must be reported as truncated, not unpacked as far as it
  // goes.
  bytes.pop_back();
  WriteBytes(At(kPakFileName), bytes);
  try {
    UnpackResources(g);
    FAIL();
  } catch (const UnpackError& e) {
    EXPECT_NE(std::string(e.what()).find(At(kPakFileName)), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("truncated"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Listing(app.Path()), std::set<std::string>{kPakFileName});
}

// The user's cache folder, for a program folder that cannot be written.
class UnpackReadOnly : public Unpack {
 protected:
  UnpackReadOnly() {
    const char* old = std::getenv("XDG_CACHE_HOME");
    // Tells an unset variable from an empty one, so that the destructor can put back exactly what
    // was there.
    had_ = old != nullptr;
    if (had_) old_ = old;
    ::setenv("XDG_CACHE_HOME", (cache.Path() + "cache").c_str(), 1);
  }
  // This body runs before the base's members are destroyed, so the program folder is writable
  // again by the time app goes.
  ~UnpackReadOnly() override {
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

TEST_F(UnpackReadOnly, TheTreeGoesToTheCacheFolderAndNothingStays) {
  fs::copy_file(BuiltPakPath(), At(kPakFileName));
  // The flag is passed by hand, false for the cache folder and true for the program folder, so
  // this test changes no permissions and also works for root.
  const std::string folder = ResourceFolderFor(g.AppPath, false);
  EXPECT_EQ(folder, cache.Path() + "cache/zandivar/");
  EXPECT_EQ(ResourceFolderFor(g.AppPath, true), g.AppPath);
  UnpackResourcesInto(g, folder);
  EXPECT_EQ(g.ResourcePath, folder);
  EXPECT_TRUE(fs::exists(folder + "res/Sounds/CARD_FLIP.WAV"));
  EXPECT_TRUE(fs::exists(folder + "res/Bitmaps/Back_800x600.bmp"));
  sys.OpenSound();
  LoadSounds(g);
  LoadImages(g);
  ASSERT_NE(g.CardFaces[51], nullptr);
  // The loaders must look under ResourcePath, not in the program folder, which holds only the
  // archive.
  EXPECT_EQ(sys.LoadedSounds().front(), folder + "res/Sounds/CARD_FLIP.WAV");
  RemoveUnpackedResources(g);
  EXPECT_EQ(Listing(app.Path()), std::set<std::string>{kPakFileName});
  // The zandivar folder goes with the tree, but the cache folder above it stays, although it did
  // not exist before the unpacking.
  EXPECT_EQ(Listing(cache.Path()), std::set<std::string>{"cache/"});
}

TEST_F(UnpackReadOnly, AReadOnlyProgramFolderIsDetected) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  ::chmod(app.Path().c_str(), 0500);
  // Mode 0500 still allows listing and entering the folder but not creating files in it, so the
  // choice has to fall on the cache folder.
  EXPECT_EQ(ChooseResourceFolder(g), cache.Path() + "cache/zandivar/");
}

TEST_F(UnpackReadOnly, ACacheFolderThatIsALinkIsRefused) {
  fs::create_directories(cache.Path() + "cache");
  fs::create_directory_symlink(outside.Path(), cache.Path() + "cache/zandivar");
  // The refusal comes when the folder is chosen, before anything is unpacked.
  EXPECT_THROW(ResourceFolderFor(g.AppPath, false), UnpackError);
}

// A whole normal load: the background is in memory although the tree it came from has already been
// removed.
TEST(UnpackNormalStart, LeavesNoResFolderBehind) {
  LoadedAssets a;
  ASSERT_EQ(a.Error(), "");
  EXPECT_EQ(a.g.ResourcePath, "");
  ASSERT_NE(a.g.Background, nullptr);
  EXPECT_EQ(Listing(a.g.AppPath).count("res/"), 0u);
}

}  // namespace
}  // namespace zandivar
