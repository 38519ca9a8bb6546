/*
 * Checks the archive reader in two stages: on small archives built in memory and written to a
 * temporary folder, then on the archive the build produced. An archive is a 12-byte header, the
 * scrambled member data and a directory of 64-byte records, and the damage cases patch those bytes
 * at fixed offsets. A reader must open an archive before members can be read by index. Opening
 * reports failure by returning false and setting LastError, while a bad index or a failed read or
 * save throws PakError. NumEntrys is the last index, not the count, so loops here run up to and
 * including it.
 */
#include "resources/pak_archive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/decode/picture_decode.h"
#include "platform/glyph_cells.h"
#include "platform/translation.h"
#include "resources/pak_archive_format.h"
#include "support/assets_fixture.h"
#include "support/pak_test_archives.h"

namespace zandivar {
namespace {

using namespace pak_test;

class PakArchiveTest : public ::testing::Test {
 protected:
  // Returns the full path for OpenQ2Pak. Calls that leave out the name share a.pak, so a later one
  // replaces the earlier file; a test that needs two archives at once must name them.
  std::string Write(const std::vector<uint8_t>& bytes, const std::string& name = "a.pak") {
    const std::string path = tmp.Path() + name;
    WriteBytes(path, bytes);
    return path;
  }
  TempFolder tmp;
};

TEST_F(PakArchiveTest, NulAndSpacePaddedNamesReadTheSame) {
  PakArchive pak;
  ASSERT_TRUE(pak.OpenQ2Pak(Write(BuildArchive({{"Xounds_A.WAV", Bytes("one"), '\0'},
                                                {"Xounds_A.WAV", Bytes("two"), ' '},
                                                {std::string(56, 'n'), {}}}))))
      << pak.LastError();
  EXPECT_EQ(pak.NumEntrys(), 2);
  EXPECT_EQ(pak.EntryName(0), "Xounds_A.WAV");
  EXPECT_EQ(pak.EntryName(1), "Xounds_A.WAV");
  // A name may fill its whole field.
  EXPECT_EQ(pak.EntryName(2), std::string(56, 'n'));
  EXPECT_EQ(pak.EntrySize(1), 3);
  // The 12-byte header and the three bytes of "one" come first: 12 + 3 = 15.
  EXPECT_EQ(pak.EntryOffset(1), 15);
}

TEST_F(PakArchiveTest, OneEntryGivesLastIndexZero) {
  PakArchive pak;
  const std::string path = Write(BuildArchive({{"only", Bytes("x")}}));
  EXPECT_EQ(pak.FileLoaded(), "");
  ASSERT_TRUE(pak.OpenQ2Pak(path));
  // One entry has last index 0, so index 1 is already out of range below. EntryCount gives the
  // real number.
  EXPECT_EQ(pak.NumEntrys(), 0);
  EXPECT_EQ(pak.EntryCount(), 1);
  EXPECT_EQ(pak.FileLoaded(), path);
  EXPECT_THROW(pak.EntryName(1), PakError);
  EXPECT_THROW(pak.EntrySize(-1), PakError);
  EXPECT_THROW(pak.SaveFileFromPAK(1, tmp.Path() + "out"), PakError);
}

TEST_F(PakArchiveTest, UnscramblingWrapsAroundTheKey) {
  // Stored bytes k, k - 1, 0 and 255 give 0, 255, 256 - k and 255 - k.
  std::vector<uint8_t> archive = BuildArchive({{"m", std::vector<uint8_t>(4, 0)}});
  // Member data starts right after the 12-byte header, so these four writes set the stored,
  // scrambled bytes directly instead of going through BuildArchive's own scrambling.
  archive[12] = kPakKey;
  archive[13] = static_cast<uint8_t>(kPakKey - 1);
  archive[14] = 0;
  archive[15] = 255;
  PakArchive pak;
  ASSERT_TRUE(pak.OpenQ2Pak(Write(archive)));
  const std::vector<uint8_t> plain = pak.ReadMember(0);
  EXPECT_EQ(plain, (std::vector<uint8_t>{0, 255, static_cast<uint8_t>(256 - kPakKey),
                                         static_cast<uint8_t>(255 - kPakKey)}));
  // Both directions must undo each other for all 256 byte values, including those where the sum or
  // difference leaves the range of a byte.
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(UnscramblePakByte(ScramblePakByte(static_cast<uint8_t>(b))), b);
}

TEST_F(PakArchiveTest, SavingReplacesALongerFileWithExactlyTheMember) {
  PakArchive pak;
  ASSERT_TRUE(pak.OpenQ2Pak(Write(BuildArchive({{"m", Bytes("short")}, {"empty", {}}}))));
  const std::string out = tmp.Path() + "out.bin";
  // The old file is far longer than the five-byte member, so a save that overwrote without cutting
  // the file would leave a tail of z behind.
  WriteBytes(out, std::vector<uint8_t>(1000, 'z'));
  pak.SaveFileFromPAK(0, out);
  EXPECT_EQ(ReadBytes(out), Bytes("short"));
  // An empty member must still replace the file, leaving it with no bytes rather than with the
  // text saved just before.
  pak.SaveFileFromPAK(1, out);
  EXPECT_TRUE(ReadBytes(out).empty());
}

TEST_F(PakArchiveTest, SavingNeverWritesThroughALink) {
  PakArchive pak;
  ASSERT_TRUE(pak.OpenQ2Pak(Write(BuildArchive({{"m", Bytes("data")}}))));
  const std::string target = tmp.Path() + "target";
  WriteBytes(target, Bytes("keep"));
  // The link points at an existing file, so a save that followed it would succeed and destroy
  // "keep". The save has to throw and leave the target's content alone.
  ASSERT_EQ(::symlink(target.c_str(), (tmp.Path() + "link").c_str()), 0);
  EXPECT_THROW(pak.SaveFileFromPAK(0, tmp.Path() + "link"), PakError);
  EXPECT_EQ(ReadBytes(target), Bytes("keep"));
}

TEST_F(PakArchiveTest, AnArchiveCutShortAfterOpeningIsAnError) {
  PakArchive pak;
  std::vector<uint8_t> archive = BuildArchive({{"m", Bytes("0123456789")}});
  const std::string path = Write(archive);
  ASSERT_TRUE(pak.OpenQ2Pak(path));
  // Sixteen bytes keep the header and four of the member's ten. The reader took the directory
  // while the file was whole, so it still expects all ten and must notice the short read itself.
  archive.resize(16);
  WriteBytes(path, archive);
  EXPECT_THROW(pak.ReadMember(0), PakError);
  std::filesystem::remove(path);
  EXPECT_THROW(pak.ReadMember(0), PakError);
}

// With a checksum list every member is checked as it is read; the damaged one
// is named. Without the list an archive reads as before.
TEST_F(PakArchiveTest, MembersAreCheckedAgainstTheChecksumList) {
  const std::vector<Member> good = {{"Xounds_A.WAV", Bytes("sound")},
                                    {"Xoyal_KS.BMP", Bytes("ks")}};
  // Takes the members with their list already made, so the flipped bit in "ks" no longer agrees
  // with the checksum recorded for it.
  auto flip = [](std::vector<Member> m) {
    m[1].Plain[0] ^= 0x10;
    return m;
  };
  auto unlisted = [&] {
    std::vector<Member> m = WithChecksums(good);
    // Added after the list was made, so the list lacks it. Going in at the front makes it member 0
    // and moves the others up by one.
    m.insert(m.begin(), {"Xoyal_QS.BMP", Bytes("qs")});
    return m;
  };
  auto resized = [&] {
    std::vector<Member> m = WithChecksums(good);
    // The member grows from two bytes to three while its line in the list still describes the two.
    m[1].Plain.push_back('!');
    return m;
  };
  const struct {
    const char* Name;
    std::vector<Member> Members;
    bool Checked;
    const char* Fault;  // in the error of the member that fails, or empty
    // Index of the one member that must fail, or -1 when all must read; the loop's indices start
    // at 0, so -1 matches none.
    int32_t Failing;
  } cases[] = {
      {"listed and sound", WithChecksums(good), true, "", -1},
      {"no list", good, false, "", -1},
      {"a flipped byte", flip(WithChecksums(good)), true, "\"Xoyal_KS.BMP\" does not match", 1},
      {"another size", resized(), true, "\"Xoyal_KS.BMP\" does not match", 1},
      {"not listed", unlisted(), true, "\"Xoyal_QS.BMP\" is not in its checksum list", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    PakArchive pak;
    ASSERT_TRUE(pak.OpenQ2Pak(Write(BuildArchive(c.Members)))) << pak.LastError();
    EXPECT_EQ(pak.Checked(), c.Checked);
    // The checksum list is a member too, so this reads it as well and expects its text back
    // unchanged. The members around a damaged one must still read.
    for (int32_t i = 0; i <= pak.NumEntrys(); ++i) {
      if (i == c.Failing) {
        // A plain expectation of a throw would not show the message, and the message has to name
        // the faulty member.
        try {
          pak.ReadMember(i);
          ADD_FAILURE() << "member " << i << " read without complaint";
        } catch (const PakError& e) {
          EXPECT_NE(std::string(e.what()).find(c.Fault), std::string::npos) << e.what();
        }
      } else {
        EXPECT_EQ(pak.ReadMember(i), c.Members[static_cast<size_t>(i)].Plain);
      }
    }
  }
}

// A list that cannot be understood fails the opening itself, before any member is read. The texts
// have no checksum, letters that are not hexadecimal digits, a negative size, no name, and nothing
// at all; an empty list does not count as having no list.
TEST_F(PakArchiveTest, ADamagedChecksumListIsADamagedArchive) {
  for (const char* list :
       {"not a list", "0000zzzz 5 Xounds_A.WAV\n", "12345678 -1 a\n", "12345678 5 \n", ""}) {
    SCOPED_TRACE(list);
    PakArchive pak;
    EXPECT_FALSE(pak.OpenQ2Pak(Write(
        BuildArchive({{"Xounds_A.WAV", Bytes("sound")}, {kPakChecksumMember, Bytes(list)}}))));
    EXPECT_NE(pak.LastError().find("checksum list"), std::string::npos) << pak.LastError();
  }
}

// One damaged archive and the reason the reader must give for it. Name also becomes part of the
// test's name, so it must be unique and hold only characters that Google Test accepts there, with
// no spaces.
struct BadCase {
  const char* Name;
  std::vector<uint8_t> Bytes;
  const char* Says;  // part of the error text
};

// Starts from one good archive and breaks a single rule in most cases, so that the reason given
// can be told apart from the others. The good one is 147 bytes: 12 of header, 7 of data and two
// records of 64. In the header the directory's offset is at 4 and its length at 8; in a record the
// member's offset is at 56 and its size at 60. Control characters in a name must appear as
// question marks in the error.
std::vector<BadCase> BadArchives() {
  const std::vector<uint8_t> good = BuildArchive({{"a", Bytes("abc")}, {"b", Bytes("defg")}});
  // Each change works on a fresh copy, so no case inherits the damage of another.
  auto with = [&](auto change) {
    std::vector<uint8_t> v = good;
    change(v);
    return v;
  };
  // The directory follows the header and the seven data bytes of "abc" and "defg", at 19. The
  // second record starts 64 further on, at 83.
  const size_t dir = 12 + 7;
  std::vector<BadCase> cases = {
      {"NotAnArchive", Bytes("PK\3\4 this is a zip file"), "not a resource archive"},
      {"Empty", {}, "too short"},
      {"HeaderCut", Bytes("PACK\0\0"), "too short"},
      {"DirectoryLengthNotWhole", with([](auto& v) { Put32(v, 8, 100); }), "multiple of 64"},
      {"EmptyDirectory", with([](auto& v) { Put32(v, 8, 0); }), "empty directory"},
      {"NegativeDirectoryOffset", with([](auto& v) { Put32(v, 4, -64); }), "damaged header"},
      {"NegativeDirectoryLength", with([](auto& v) { Put32(v, 8, -128); }), "damaged header"},
      {"DirectoryInsideHeader", with([](auto& v) { Put32(v, 4, 4); }), "damaged header"},
      {"DirectoryPastTheEnd", with([](auto& v) { Put32(v, 4, static_cast<int64_t>(v.size())); }),
       "directory lies beyond"},
      {"HugeDirectory", with([](auto& v) { Put32(v, 8, 64LL * 30000000); }),
       "directory lies beyond"},
      {"Truncated", with([](auto& v) { v.erase(v.end() - 10, v.end()); }), "truncated"},
      {"MemberPastTheEnd", with([&](auto& v) { Put32(v, dir + 64 + 60, 4000); }),
       "member 1 lies beyond"},
      {"MemberOffsetPastTheEnd", with([&](auto& v) { Put32(v, dir + 56, 1 << 30); }),
       "member 0 lies beyond"},
      {"NegativeMemberSize", with([&](auto& v) { Put32(v, dir + 60, -1); }), "negative"},
      {"NegativeMemberOffset", with([&](auto& v) { Put32(v, dir + 64 + 56, -5); }), "negative"},
      {"LineBreakInAName", BuildArchive({{"a", Bytes("abc")}, {"Xoyal_7C\n.BMP", Bytes("x")}}),
       "the name of member 1 (\"Xoyal_7C?.BMP\") holds a control character"},
      {"ControlCharacterInANameOfAListedArchive",
       BuildArchive(WithChecksums({{"Xounds_\x7f.WAV", Bytes("x")}})),
       "the name of member 0 (\"Xounds_?.WAV\") holds a control character"},
      {"OverflowingMember", with([&](auto& v) {
         // Offset and size each fit a signed 32-bit number, but their sum, 0xFFFFFFE0, does not:
         // wrapped it would be -32 and pass for an end inside the file. The bounds check must not
         // be fooled by that.
         Put32(v, dir + 56, 0x7FFFFFF0);
         Put32(v, dir + 60, 0x7FFFFFF0);
       }),
       "implausibly large"},
  };
  return cases;
}

// Takes the temporary folder and Write from the fixture and adds the damaged archive as the
// parameter.
class PakArchiveBad : public PakArchiveTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(PakArchiveBad, IsRefusedAndTheEarlierDirectoryStays) {
  PakArchive pak;
  const std::string goodPath =
      Write(BuildArchive({{"kept", Bytes("x")}, {"too", Bytes("y")}}), "good.pak");
  ASSERT_TRUE(pak.OpenQ2Pak(goodPath));
  // Needs its own name: the good archive must stay on disk under the path that FileLoaded is
  // compared with below.
  const std::string badPath = Write(GetParam().Bytes, "bad.pak");
  EXPECT_FALSE(pak.OpenQ2Pak(badPath));
  EXPECT_NE(pak.LastError().find(GetParam().Says), std::string::npos) << pak.LastError();
  EXPECT_NE(pak.LastError().find(badPath), std::string::npos);
  // Last index of the two members in good.pak. A refused archive must change neither the directory
  // nor the loaded path, even when the fault is found only after part of it was read.
  EXPECT_EQ(pak.NumEntrys(), 1);
  EXPECT_EQ(pak.EntryName(0), "kept");
  EXPECT_EQ(pak.FileLoaded(), goodPath);
  // A fresh reader has nothing to read.
  PakArchive fresh;
  EXPECT_FALSE(fresh.OpenQ2Pak(badPath));
  // Zero here as well as for an archive of one entry, so NumEntrys alone cannot tell whether there
  // is anything to read; asking for entry 0 throws.
  EXPECT_EQ(fresh.NumEntrys(), 0);
  EXPECT_EQ(fresh.FileLoaded(), "");
  EXPECT_THROW(fresh.EntryName(0), PakError);
}

INSTANTIATE_TEST_SUITE_P(Archives, PakArchiveBad, ::testing::ValuesIn(BadArchives()),
                         [](const ::testing::TestParamInfo<BadCase>& c) {
                           return std::string(c.param.Name);
                         });

TEST_F(PakArchiveTest, AMissingFileOrAFolderIsRefused) {
  PakArchive pak;
  EXPECT_FALSE(pak.OpenQ2Pak(tmp.Path() + "none.pak"));
  EXPECT_NE(pak.LastError().find("cannot be opened"), std::string::npos);
  EXPECT_FALSE(pak.OpenQ2Pak(tmp.Path()));
}

// The archive the build wrote: every member is there under its folder prefix
// and decodes at the size and format the game expects.

struct WavInfo {
  // Peak is the largest distance of a sample from zero, on the 16-bit scale, so it can reach
  // 32768.
  int Channels = 0, Rate = 0, Bits = 0;
  double Seconds = 0;
  int Peak = 0;
};

// Accepts only the plainest WAV layout: a 44-byte header with uncompressed samples and the data
// chunk directly after the format, ending exactly where the file ends. Extra chunks make it return
// false, possibly with info partly filled. Peak and Seconds assume 16-bit stereo, so they mean
// something only if Channels is 2 and Bits is 16, which the caller checks.
bool ParseWav(const std::vector<uint8_t>& b, WavInfo& info) {
  auto u16 = [&](size_t at) { return static_cast<int>(b[at] | b[at + 1] << 8); };
  auto u32 = [&](size_t at) {
    // Both halves are made unsigned before the shift; a high half above 0x7FFF would not fit a
    // signed int once moved up 16 bits.
    return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16;
  };
  // The size is tested first because the reads below use fixed offsets up to byte 43.
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return false;
  if (std::memcmp(b.data() + 12, "fmt ", 4) != 0 || u16(20) != 1) return false;
  info.Channels = u16(22);
  info.Rate = static_cast<int>(u32(24));
  info.Bits = u16(34);
  // The exact match of sizes also keeps the sample loop below inside the buffer.
  if (std::memcmp(b.data() + 36, "data", 4) != 0 || 44 + u32(40) != b.size()) return false;
  const size_t samples = u32(40) / 2;
  // The cast to int16_t brings the sign back, so 0xFFFF counts as -1 and not 65535. Widening to
  // int before abs lets -32768 become 32768.
  for (size_t i = 0; i < samples; ++i)
    info.Peak =
        std::max(info.Peak, std::abs(static_cast<int>(static_cast<int16_t>(u16(44 + 2 * i)))));
  // Four bytes make one stereo frame: 88200 data bytes at 22050 frames a second last one second.
  info.Seconds = static_cast<double>(u32(40)) / (4.0 * info.Rate);
  return true;
}

TEST(BuiltPak, EveryMemberIsThereAndDecodes) {
  PakArchive pak;
  ASSERT_TRUE(pak.OpenQ2Pak(BuiltPakPath())) << pak.LastError();
  std::map<std::string, int32_t> byName;
  for (int32_t i = 0; i <= pak.NumEntrys(); ++i) byName[pak.EntryName(i)] = i;
  // A repeated name would overwrite its earlier index in the map and leave it smaller than the
  // archive.
  ASSERT_EQ(byName.size(), static_cast<size_t>(pak.NumEntrys() + 1)) << "names repeat";

  // Twenty cells to a row, rounded up so that a part-filled last row counts: 41 cells would need
  // (41 + 19) / 20 = 3 rows.
  constexpr int kTextRows = (SheetCells() + 19) / 20;
  // Expected width and height by member name. A size of 0 x 0 asks only that the picture is there
  // and decodes.
  std::map<std::string, std::pair<int, int>> pictures = {
      {"Xitmaps_Back_800x600.jpg", {800, 600}},
      {"Xitmaps_mouse.bmp", {32, 32}},
      {"Xitmaps_Scorepage_800x600.bmp", {0, 0}},
      {"Xitmaps_line_horz.bmp", {0, 0}},
      {"Xumbers_CON_Clubs.bmp", {270, 60}},
      {"Xumbers_CON_Hearts.bmp", {270, 60}},
      {"Xumbers_CON_Diamonds.bmp", {270, 60}},
      {"Xumbers_CON_Spades.bmp", {270, 60}},
      // The clock's sheet holds codes 32 to 126 (five rows of cells 19 x 27,
      // 20 to a row); the texts' sheets every character of glyph_cells.h.
      {"XntFonts_fntDigit.bmp", {380, 135}},
      {"XntFonts_fntHandParker.bmp", {380, 27 * kTextRows}},
      {"XntFonts_fntDeluxe.bmp", {380, 27 * kTextRows}}};
  static const char* const ranks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                      "8", "9", "10", "J", "Q", "K"};
  // Two sets of cards that differ in height, each of 52 faces, a back and a frame: 54 pictures a
  // set.
  for (auto [prefix, height] : {std::pair<std::string, int>{"Xoyal_", 153}, {"Xoya2_", 151}}) {
    for (const char* r : ranks)
      for (const char* s : {"C", "D", "H", "S"}) pictures[prefix + r + s + ".BMP"] = {102, height};
    pictures[prefix + "S_cardback.bmp"] = {102, height};
    pictures[prefix + "FrameBlue.bmp"] = {102, height};
  }
  // The score sheet once more for each catalogue, with its words in that language.
  const std::string english = "Xitmaps_Scorepage_800x600.bmp";
  for (const char* lang : {"de", "fr"}) {
    const std::string name = LanguageVariant(english, lang);
    pictures[name] = {420, 520};
    ASSERT_TRUE(byName.count(name)) << name << " missing";
    // Catches a sheet that was merely copied from the English one under the new name.
    EXPECT_NE(pak.ReadMember(byName[name]), pak.ReadMember(byName[english])) << name;
  }
  for (const auto& [name, size] : pictures) {
    // Must come before byName[name], which would add a missing name with index 0 and so read the
    // wrong member and upset the count at the end.
    ASSERT_TRUE(byName.count(name)) << name << " missing";
    const std::vector<uint8_t> bytes = pak.ReadMember(byName[name]);
    std::string error;
    const auto surface = DecodePictureBytes(bytes.data(), bytes.size(), error);
    ASSERT_NE(surface, nullptr) << name << ": " << error;
    if (size.first) {
      EXPECT_EQ(surface->Width(), size.first) << name;
      EXPECT_EQ(surface->Height(), size.second) << name;
    }
    if (name.ends_with(".jpg")) {
      // The decoder is given bytes and no name, so it would not object to another format stored
      // under .jpg; these two bytes open a JPEG.
      EXPECT_EQ(bytes[0], 0xFF);
      EXPECT_EQ(bytes[1], 0xD8);
    }
  }

  for (const char* file :
       {"CARD_FLIP.WAV", "CARD_FLIP2.WAV", "CARD_FLIP3.WAV", "SIGN1.WAV", "SIGN2.WAV", "SIGN3.WAV",
        "SHUFFLE.WAV", "INTRO.WAV", "WIN_GAME.WAV", "LOSE_GAME.WAV"}) {
    const std::string name = std::string("Xounds_") + file;
    ASSERT_TRUE(byName.count(name)) << name << " missing";
    WavInfo wav;
    ASSERT_TRUE(ParseWav(pak.ReadMember(byName[name]), wav)) << name;
    EXPECT_EQ(wav.Channels, 2) << name;
    EXPECT_EQ(wav.Rate, 22050) << name;
    EXPECT_EQ(wav.Bits, 16) << name;
    EXPECT_GT(wav.Seconds, 0.05) << name;
    EXPECT_LT(wav.Seconds, 2.5) << name;
    EXPECT_GT(wav.Peak, 8000) << name << " is nearly silent";
    EXPECT_LT(wav.Peak, 32767) << name << " clips";
  }
  // The placeholder and the checksum list, and nothing for no folder.
  EXPECT_TRUE(byName.count("dumm117"));
  EXPECT_TRUE(pak.Checked());
  // Nothing unexpected may be in the archive either: 11 single pictures, 108 of cards and 2
  // translated score sheets make 121, and with 10 sounds, the placeholder and the list that is
  // 133.
  EXPECT_EQ(byName.size(), pictures.size() + 10 + 2);
}

TEST(BuiltPak, KeyedPicturesUseMagentaOnlyWhereTransparent) {
  PakArchive pak;
  ASSERT_TRUE(pak.OpenQ2Pak(BuiltPakPath())) << pak.LastError();
  for (int32_t i = 0; i <= pak.NumEntrys(); ++i) {
    const std::string name = pak.EntryName(i);
    // Looks at the faces and the back of the first card set only; the frame is left out.
    if (!name.starts_with("Xoyal_") || name.find("FrameBlue") != std::string::npos) continue;
    const std::vector<uint8_t> bytes = pak.ReadMember(i);
    std::string error;
    const auto s = DecodePictureBytes(bytes.data(), bytes.size(), error);
    ASSERT_NE(s, nullptr) << name;
    // Card corners are transparent; the middle of the card is not.
    EXPECT_EQ(s->Row(0)[0], kKeyMagenta) << name;
    // For a card of 102 x 153 this is row 76, column 51. Magenta there would be a hole in the card
    // once the colour key is set.
    EXPECT_NE(s->Row(s->Height() / 2)[s->Width() / 2], kKeyMagenta) << name;
  }
}

}  // namespace
}  // namespace zandivar
