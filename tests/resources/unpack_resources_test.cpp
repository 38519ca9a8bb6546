#include "resources/unpack_resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "platform/decode/picture_decode.h"
#include "platform/headless/headless_platform.h"
#include "resources/pak_archive.h"
#include "resources/pak_archive_format.h"
#include "support/assets_fixture.h"
#include "support/pak_test_archives.h"
#include "table/load_assets.h"

namespace zandivar {
namespace {

namespace fs = std::filesystem;
using namespace pak_test;
using namespace std::string_literals;

// Every path under root, relative, as "a/b" ("a/" for folders).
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

const std::set<std::string> kEmptyTree = {"zandivar-tree", "res/",         "res/fntFonts/",
                                          "res/Sounds/",   "res/Bitmaps/", "res/Numbers/",
                                          "res/Royal/",    "res/Roya2/"};

// The unpacked tree, as listed from its own folder.
std::set<std::string> TreeWith(std::initializer_list<std::string> files) {
  std::set<std::string> s = kEmptyTree;
  s.insert(files);
  return s;
}

class Unpack : public ::testing::Test {
 protected:
  ~Unpack() override { Remove(); }
  void Archive(const std::vector<Member>& members) {
    WriteBytes(app.Path() + kPakFileName, BuildArchive(members));
  }
  // Unpacks the chosen deck's archive whole; root follows.
  void UnpackAll() { root = unpacker.Unpack(deck).Tree->Root(); }
  void Remove() { unpacker.Remove(root); }
  // A path inside the unpacked tree.
  std::string At(const std::string& rel) const { return root + rel; }

  TempFolder app;
  TempFolder outside;
  ResourceUnpacker unpacker{app.Path()};
  std::string deck = "Royal";
  std::string root;
};

const Member kMarker{"Xounds_CARD_FLIP.WAV", Bytes("RIFF")};
const std::set<std::string> kOnlyTheArchive = {kPakFileName};

// Of the two decks only the chosen one's cards are written (both folders are made).
TEST_F(Unpack, PrefixesSelectTheFolders) {
  Archive({{"XntFonts_f.bmp", Bytes("1")},
           kMarker,
           {"Xitmaps_line_horz.bmp", Bytes("3")},
           {"Xoyal_KS.BMP", Bytes("4")},
           {"Xoya2_KS.BMP", Bytes("5")},
           {"Xumbers_NUM_2.bmp", Bytes("6")}});
  for (const auto& [chosen, card, bytes] : {std::tuple{"Royal", "res/Royal/KS.BMP", "4"},
                                            std::tuple{"Roya2", "res/Roya2/KS.BMP", "5"}}) {
    SCOPED_TRACE(chosen);
    deck = chosen;
    UnpackAll();
    EXPECT_EQ(root.rfind(app.Path() + kUnpackedTreePrefix, 0), 0u) << root;
    EXPECT_EQ(Listing(root),
              TreeWith({"res/fntFonts/f.bmp", "res/Sounds/CARD_FLIP.WAV",
                        "res/Bitmaps/line_horz.bmp", card, "res/Numbers/NUM_2.bmp"}));
    EXPECT_EQ(ReadBytes(At("res/Numbers/NUM_2.bmp")), Bytes("6"));
    EXPECT_EQ(ReadBytes(At(card)), Bytes(bytes));
    Remove();
    EXPECT_EQ(Listing(app.Path()), kOnlyTheArchive);
  }
}

TEST_F(Unpack, PlaceholdersAndMembersForNoFolderAreSkipped) {
  Archive({{"dumm117", Bytes("p")},
           {"dumm117 and more", Bytes("p")},
           {"dummy2_x", Bytes("p")},
           {"Sounds_A.WAV", Bytes("no prefix")},
           kMarker});
  UnpackAll();
  EXPECT_EQ(Listing(root), TreeWith({"res/Sounds/CARD_FLIP.WAV"}));
}

TEST_F(Unpack, AnUnexpectedPlaceholderRemovesTheTreeAndStops) {
  Archive({kMarker,
           {"Xitmaps_a.bmp", Bytes("a")},
           {"dummy", Bytes("p")},
           {"Xitmaps_b.bmp", Bytes("b")}});
  try {
    UnpackAll();
    FAIL() << "unpacking went on";
  } catch (const UnpackError& e) {
    EXPECT_NE(std::string(e.what()).find("\"dummy\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(app.Path() + kPakFileName), std::string::npos) << e.what();
  }
  EXPECT_EQ(Listing(app.Path()), kOnlyTheArchive);
}

// A folder "res" of the player's own beside the program: nested files, a link
// out of it and a read-only file. Neither a start nor a failed start changes
// a byte of it.
TEST_F(Unpack, APlayersResFolderIsNeverTouched) {
  WriteBytes(outside.Path() + "target", Bytes("outside"));
  MakePlayersFolder(app.Path(), "res", outside.Path() + "target");
  const auto before = FolderSnapshot(app.Path() + "res");
  const auto outsideBefore = FolderSnapshot(outside.Path());

  Archive({kMarker, {"Xitmaps_mouse.bmp", Bytes("ours")}});
  UnpackAll();
  EXPECT_NE(root, app.Path());
  EXPECT_EQ(ReadBytes(At("res/Bitmaps/mouse.bmp")), Bytes("ours"));
  Remove();
  EXPECT_EQ(FolderSnapshot(app.Path() + "res"), before);

  Archive({kMarker, {"dummy", Bytes("stops the unpacking")}});
  EXPECT_THROW(UnpackAll(), UnpackError);
  EXPECT_EQ(FolderSnapshot(app.Path() + "res"), before);
  EXPECT_EQ(FolderSnapshot(outside.Path()), outsideBefore);
  EXPECT_EQ(Listing(app.Path()).count(std::string(kUnpackedTreePrefix)), 0u);
}

// Two copies started from one folder: each has its own tree, and neither the
// second's start nor its clean-up takes anything of the first's.
TEST_F(Unpack, TwoStartsAtOnceKeepTheirOwnTrees) {
  Archive({kMarker, {"Xitmaps_mouse.bmp", Bytes("m")}});
  ResourceUnpacker other(app.Path());
  UnpackAll();
  const auto first = FolderSnapshot(root);
  const std::string otherRoot = other.Unpack(deck).Tree->Root();
  EXPECT_NE(otherRoot, root);
  EXPECT_EQ(FolderSnapshot(root), first);
  other.Remove(otherRoot);
  EXPECT_EQ(FolderSnapshot(root), first);
  Remove();
  EXPECT_EQ(Listing(app.Path()), kOnlyTheArchive);
}

// What the game removes is what its list names: a file the player put into
// the tree stays (with its folders), and a link is removed, never followed.
TEST_F(Unpack, RemovingTakesOnlyWhatWasWritten) {
  Archive({kMarker, {"Xitmaps_mouse.bmp", Bytes("m")}});
  UnpackAll();
  const std::string tree = root;
  WriteBytes(outside.Path() + "precious", Bytes("keep"));
  fs::remove(At("res/Bitmaps/mouse.bmp"));
  fs::create_symlink(outside.Path() + "precious", At("res/Bitmaps/mouse.bmp"));
  WriteBytes(At("res/Sounds/player.txt"), Bytes("x"));
  Remove();
  EXPECT_EQ(Listing(tree), (std::set<std::string>{"res/", "res/Sounds/", "res/Sounds/player.txt"}));
  EXPECT_EQ(ReadBytes(outside.Path() + "precious"), Bytes("keep"));
}

// Trees left by killed starts are found by their marker and cleared at the
// next start; a marker cannot make the clearing reach outside its folder, and
// a link or a folder without the game's marker is left alone.
TEST_F(Unpack, LeftOverTreesAreClearedByTheirListOnly) {
  auto plant = [&](const std::string& name, const std::string& list) {
    fs::create_directories(app.Path() + name + "/res/Sounds");
    WriteBytes(app.Path() + name + "/res/Sounds/CARD_FLIP.WAV", Bytes("old"));
    WriteBytes(app.Path() + name + "/zandivar-tree", Bytes(list));
  };
  // Listed as earlier versions did, an entry a line; and (leftNow) as this
  // version does, each entry ended by a NUL.
  const std::string header = "zandivar unpacked tree\n";
  const std::string listed = "d res\nd res/Sounds\nf res/Sounds/CARD_FLIP.WAV\n";
  const std::string left = std::string(kUnpackedTreePrefix) + "left";
  const std::string leftNow = std::string(kUnpackedTreePrefix) + "left-now";
  plant(leftNow, "zandivar unpacked tree 2\nd res\0d res/Sounds\0f res/Sounds/CARD_FLIP.WAV\0"s);
  const std::string forged = std::string(kUnpackedTreePrefix) + "forged";
  const std::string foreign = std::string(kUnpackedTreePrefix) + "foreign";
  const std::string linked = std::string(kUnpackedTreePrefix) + "link";
  plant(left, header + listed);
  WriteBytes(outside.Path() + "victim", Bytes("keep"));
  fs::create_directories(app.Path() + "sub");
  plant(forged, header + "f ../sub/../victim\nf /" + outside.Path() + "victim\nf ../" +
                    fs::relative(outside.Path(), app.Path()).string() + "/victim\n");
  plant(foreign, listed);  // no header: not the game's
  fs::create_directory_symlink(outside.Path(), app.Path() + linked);
  Archive({kMarker});
  UnpackAll();
  Remove();
  EXPECT_EQ(Listing(app.Path()),
            (std::set<std::string>{kPakFileName, "sub/", forged + "/", forged + "/res/",
                                   forged + "/res/Sounds/", forged + "/res/Sounds/CARD_FLIP.WAV",
                                   foreign + "/", foreign + "/res/", foreign + "/res/Sounds/",
                                   foreign + "/res/Sounds/CARD_FLIP.WAV",
                                   foreign + "/zandivar-tree", linked}));
  EXPECT_EQ(ReadBytes(outside.Path() + "victim"), Bytes("keep"));
}

// The tree's list holds any name whole, whatever bytes are in it (the archive
// refuses control characters, but the list does not count on that): the
// files go with the rest, at the end of a start or, after a kill, at the next.
TEST_F(Unpack, TheTreesListHoldsAnyName) {
  const std::string odd[] = {"line\nbreak.bmp", "f res\nf x", "tab\tand\rreturn", "ends\n"};
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "ended");
    {
      UnpackedTree tree = UnpackedTree::Create(app.Path());
      tree.AddFolder("res");
      tree.AddFolder("res/Bitmaps");
      for (const std::string& name : odd) tree.AddFile("res/Bitmaps", name, Bytes("x"));
      if (!killed) tree.Remove();
    }  // a killed start leaves its tree, the marker no longer locked
    if (killed) ClearLeftOverTrees(app.Path());
    EXPECT_TRUE(Listing(app.Path()).empty());
  }
}

// A member's name with a line break or another control character is refused
// before anything is written.
TEST_F(Unpack, ANameWithAControlCharacterIsADamagedArchive) {
  Archive({kMarker, {"Xitmaps_mouse\n.bmp", Bytes("m")}});
  try {
    UnpackAll();
    FAIL() << "unpacked";
  } catch (const UnpackError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Xitmaps_mouse?.bmp\") holds a control character"),
              std::string::npos)
        << e.what();
    EXPECT_EQ(e.remedy(), Remedy::Reinstall);
  }
  EXPECT_EQ(Listing(app.Path()), kOnlyTheArchive);
}

TEST_F(Unpack, ABrokenJpegIsADamagedArchive) {
  Archive({kMarker, {"Xitmaps_Back_800x600.jpg", Bytes("not a picture")}});
  EXPECT_THROW(UnpackAll(), UnpackError);
  EXPECT_EQ(Listing(app.Path()), kOnlyTheArchive);
}

TEST_F(Unpack, NamesThatEscapeTheirFolderWriteNothing) {
  fs::create_directories(app.Path() + "sub");
  const std::string out = fs::relative(outside.Path(), app.Path() + "x/res/Sounds").string();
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
  UnpackAll();
  EXPECT_EQ(Listing(root), TreeWith({"res/Sounds/CARD_FLIP.WAV", "res/Sounds/ok.WAV"}));
  EXPECT_TRUE(Listing(outside.Path()).empty());
  Remove();
  EXPECT_EQ(Listing(app.Path()), (std::set<std::string>{kPakFileName, "sub/"}));
}

TEST_F(Unpack, AMissingArchiveIsNamedAndLeavesNoTree) {
  try {
    UnpackAll();
    FAIL();
  } catch (const UnpackError& e) {
    EXPECT_EQ(std::string(e.what()),
              "The game's resource file " + app.Path() + kPakFileName + " is missing.");
    EXPECT_EQ(e.remedy(), Remedy::Reinstall);
  }
  EXPECT_TRUE(Listing(app.Path()).empty());
}

TEST_F(Unpack, ADamagedArchiveIsNamedAndLeavesNoTree) {
  std::vector<uint8_t> bytes = BuildArchive({kMarker, {"Xitmaps_a.bmp", Bytes("abc")}});
  bytes.pop_back();
  WriteBytes(app.Path() + kPakFileName, bytes);
  try {
    UnpackAll();
    FAIL();
  } catch (const UnpackError& e) {
    EXPECT_EQ(std::string(e.what()), "The game's resource file " + app.Path() + kPakFileName +
                                         " is truncated: its directory lies beyond the end of "
                                         "the file.");
  }
  EXPECT_EQ(Listing(app.Path()), kOnlyTheArchive);
}

// The user's cache folder, for a program folder that cannot be written.
class UnpackReadOnly : public Unpack {
 protected:
  UnpackReadOnly() {
    const char* old = std::getenv("XDG_CACHE_HOME");
    had_ = old != nullptr;
    if (had_) old_ = old;
    ::setenv("XDG_CACHE_HOME", (cache.Path() + "cache").c_str(), 1);
  }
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

TEST_F(UnpackReadOnly, AReadOnlyProgramFolderIsDetected) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  ::chmod(app.Path().c_str(), 0500);
  EXPECT_EQ(unpacker.ChooseFolder(), cache.Path() + "cache/zandivar/");
}

TEST_F(UnpackReadOnly, ACacheFolderThatIsALinkIsRefused) {
  fs::create_directories(cache.Path() + "cache");
  fs::create_directory_symlink(outside.Path(), cache.Path() + "cache/zandivar");
  EXPECT_THROW(ResourceFolderFor(app.Path(), false), UnpackError);
}

}  // namespace
}  // namespace zandivar
