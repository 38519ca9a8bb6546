// Faults seen from the whole start (StartProgram on a headless machine with
// the built archive): a damaged archive, a member that is not a valid picture
// or sound or cannot be written, a start that was killed while the tree was
// on disk, the window closed while a card moves; and the real program started
// without a display. A failure must end with a message naming the file and a
// non-zero status, and leave nothing but the archive behind; the next start
// must work again.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_path.h"
#include "app/scaled_unpacking.h"
#include "app/start_program.h"
#include "platform/decode/picture_decode.h"
#include "platform/error_text.h"
#include "platform/headless/headless_platform.h"
#include "resources/pak_archive.h"
#include "resources/pak_checksums.h"
#include "resources/unpack_resources.h"
#include "startup_doubles.h"
#include "state/game.h"
#include "support/pak_test_archives.h"
#include "support/temp_folder.h"
#include "table/load_assets.h"

namespace zandivar {
namespace {

namespace fs = std::filesystem;
using pak_test::Member;

// A headless machine that refuses a sound file that is not a RIFF WAVE the way
// the SDL backend does (its own tests hold that), and presses Escape once the
// table has been shown a few times.
class FaultPlatform : public StartPlatform {
 public:
  FaultPlatform(std::vector<std::string>& messages, int& sounds, int closeAtSound)
      : StartPlatform(messages, Ending::Escape, closeAtSound == 0 ? 3 : 0),
        sounds_(sounds),
        closeAtSound_(closeAtSound) {}
  void LoadSound(SoundBuffer& var, const std::string& path) override {
    char head[12] = {};
    std::ifstream(path, std::ios::binary).read(head, sizeof head);
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
      EndProgram(PlatformErrorText(
          "LoadSound", 1, "The sound file " + path + " cannot be used: it is not a WAV file.",
          Remedy::Reinstall));
    HeadlessPlatform::LoadSound(var, path);
  }
  // Every card motion starts with its sound: the window is closed at the
  // given one, while that card is on its way.
  void PlaySound(SoundBuffer buffer, bool looping) override {
    HeadlessPlatform::PlaySound(buffer, looping);
    if (++sounds_ == closeAtSound_) RequestClose();
  }

 private:
  int& sounds_;
  int closeAtSound_;
};

class FaultStart : public ::testing::Test {
 protected:
  std::string Archive() const { return (folder_ / "res117.pak").string(); }

  // The built archive with the member of that name holding other bytes (or,
  // given a new name, renamed instead), without its checksum list, so that
  // the bad member reaches the loaders.
  void WriteArchiveWith(const std::string& name, const std::vector<uint8_t>& bytes,
                        const std::string& newName = "") {
    PakArchive built;
    ASSERT_TRUE(built.OpenQ2Pak(ZANDIVAR_BINARY_DIR "/res117.pak")) << built.LastError();
    std::vector<Member> members;
    bool found = false;
    for (int32_t i = 0; i <= built.NumEntrys(); ++i) {
      Member m;
      m.Name = built.EntryName(i);
      if (m.Name == kPakChecksumMember) continue;
      const bool hit = m.Name == name;
      m.Plain = hit && newName.empty() ? bytes : built.ReadMember(i);
      if (hit && !newName.empty()) m.Name = newName;
      found = found || hit;
      members.push_back(m);
    }
    ASSERT_TRUE(found) << name;
    pak_test::WriteBytes(Archive(), pak_test::BuildArchive(members));
  }

  // One start; the exit status. closeAtSound: see FaultPlatform.
  int Start(int closeAtSound = 0) {
    messages_.clear();
    sounds_ = 0;
    ScriptedDialog dialog(StartupChoices{}, messages_);
    try {
      StartProgram(
          dialog, [&] { return std::make_unique<FaultPlatform>(messages_, sounds_, closeAtSound); },
          folder_.string());
    } catch (const ProgramExit& exit) {
      return exit.Status;
    }
    ADD_FAILURE() << "StartProgram returned";
    return -1;
  }

  std::vector<std::string> Contents() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder temp_;
  fs::path folder_ = fs::path(temp_.Path()).parent_path();  // the program's folder
  std::vector<std::string> messages_;
  int sounds_ = 0;  // sounds played in the last start
};

std::vector<uint8_t> Text(const std::string& s) {
  return {s.begin(), s.end()};
}

// A bitmap header that claims 100000 x 100000 pixels.
std::vector<uint8_t> HugeBitmapHeader() {
  std::vector<uint8_t> v(54, 0);
  v[0] = 'B', v[1] = 'M';
  pak_test::Put32(v, 2, 54), pak_test::Put32(v, 10, 54), pak_test::Put32(v, 14, 40);
  pak_test::Put32(v, 18, 100000), pak_test::Put32(v, 22, 100000);
  v[26] = 1, v[28] = 24;
  return v;
}

struct BadMember {
  const char* Member;
  const char* Shown;  // the file name the message must contain
  std::vector<uint8_t> Bytes;
};

TEST_F(FaultStart, AMemberThatIsNotAPictureOrSoundIsNamedAndLeavesNothing) {
  std::vector<uint8_t> cutCard;
  {
    PakArchive built;
    ASSERT_TRUE(built.OpenQ2Pak(ZANDIVAR_BINARY_DIR "/res117.pak"));
    for (int32_t i = 0; i <= built.NumEntrys(); ++i)
      if (built.EntryName(i) == "Xoyal_QH.BMP") cutCard = built.ReadMember(i);
    cutCard.resize(200);
  }
  const BadMember cases[] = {
      {"Xoyal_7C.BMP", "7C.BMP", Text("this is not a picture at all")},
      {"Xoyal_QH.BMP", "QH.BMP", cutCard},
      {"Xitmaps_mouse.bmp", "mouse.bmp", HugeBitmapHeader()},
      {"XntFonts_fntDigit.bmp", "fntDigit.bmp", {}},
      {"Xumbers_CON_Spades.bmp", "CON_Spades.bmp", Text("<svg><rect width='9'/></svg>")},
      {"Xounds_SIGN2.WAV", "SIGN2.WAV", Text("RIFX....WAVEfmt ")},
  };
  for (const BadMember& c : cases) {
    SCOPED_TRACE(c.Member);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    WriteArchiveWith(c.Member, c.Bytes);
    EXPECT_EQ(Start(), 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find(c.Shown), std::string::npos) << messages_[0];
    EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
  }
}

// The archive itself damaged: refused before anything is written.
TEST_F(FaultStart, ADamagedArchiveIsNamedAndNothingIsWritten) {
  std::vector<uint8_t> good;
  {
    std::ifstream in(ZANDIVAR_BINARY_DIR "/res117.pak", std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(good.size(), 1000u);
  const int64_t dir = static_cast<int64_t>(good[4] | good[5] << 8 | good[6] << 16) |
                      static_cast<int64_t>(good[7]) << 24;
  auto with = [&](auto change) {
    std::vector<uint8_t> v = good;
    change(v);
    return v;
  };
  auto at = [&](int entry, int field) { return static_cast<size_t>(dir + 64 * entry + field); };
  const struct {
    const char* Name;
    std::vector<uint8_t> Bytes;
  } cases[] = {
      {"bad magic", with([](auto& v) { v[0] = 'Z'; })},
      {"truncated directory", with([](auto& v) { v.resize(v.size() - 100); })},
      {"member past the end", with([&](auto& v) { pak_test::Put32(v, at(5, 60), 1 << 26); })},
      {"negative size", with([&](auto& v) { pak_test::Put32(v, at(7, 60), -20); })},
      {"huge size", with([&](auto& v) { pak_test::Put32(v, at(9, 60), 0x7FFFFFFF); })},
      {"negative offset", with([&](auto& v) { pak_test::Put32(v, at(3, 56), -4096); })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    pak_test::WriteBytes(Archive(), c.Bytes);
    EXPECT_EQ(Start(), 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("res117.pak"), std::string::npos) << messages_[0];
    EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
  }
}

// Bytes flipped inside the built archive's members (where a picture or sound
// would still decode, only looking or sounding wrong): the start names the
// damaged member, says to reinstall, and writes nothing.
TEST_F(FaultStart, AFlippedByteInsideAMemberIsNamedAndNothingIsWritten) {
  std::vector<uint8_t> good;
  {
    std::ifstream in(ZANDIVAR_BINARY_DIR "/res117.pak", std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  PakArchive built;
  ASSERT_TRUE(built.OpenQ2Pak(ZANDIVAR_BINARY_DIR "/res117.pak"));
  std::mt19937 random(14);
  for (int flip = 0; flip < 12; ++flip) {
    const auto id = static_cast<int32_t>(random() % static_cast<unsigned>(built.NumEntrys() + 1));
    const std::string name = built.EntryName(id);
    if (built.EntrySize(id) == 0 || name == kPakChecksumMember) continue;
    const size_t at = static_cast<size_t>(built.EntryOffset(id)) +
                      random() % static_cast<unsigned>(built.EntrySize(id));
    SCOPED_TRACE(name + " at " + std::to_string(at));
    std::vector<uint8_t> bytes = good;
    bytes[at] ^= static_cast<uint8_t>(1 + random() % 255);
    pak_test::WriteBytes(Archive(), bytes);
    EXPECT_EQ(Start(), 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("\"" + name + "\" does not match its checksum"), std::string::npos)
        << messages_[0];
    EXPECT_NE(messages_[0].find("reinstall"), std::string::npos) << messages_[0];
    EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
  }
}

// A damaged member of the sharp table's archive is found only while the
// window opens, at the fitted scale by then: the game goes on at that scale
// with the pictures of the plain archive, says so in one line and leaves
// nothing behind.
TEST_F(FaultStart, ADamagedSharpArchiveFoundWhileTheWindowOpensGivesWayToThePlainOne) {
  fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", Archive());
  const std::string sharp = ZANDIVAR_BINARY_DIR "/res117-2x.pak";
  PakArchive built;
  ASSERT_TRUE(built.OpenQ2Pak(sharp)) << built.LastError();
  int32_t last = built.NumEntrys();
  // The last of the table pictures: a member that is read and checked, as
  // placeholders are passed over unread.
  while (last > 0 &&
         (built.EntrySize(last) == 0 || built.EntryName(last).rfind("Xitmaps_", 0) != 0))
    --last;
  std::vector<uint8_t> bytes;
  {
    std::ifstream in(sharp, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  bytes[static_cast<size_t>(built.EntryOffset(last) + built.EntrySize(last) / 2)] ^= 0x5A;
  pak_test::WriteBytes((folder_ / "res117-2x.pak").string(), bytes);

  // A full-screen desktop of 1920 x 1080; the scale is noted as the window
  // opens and as the first frame is shown.
  struct SharpPlatform : FaultPlatform {
    SharpPlatform(std::vector<std::string>& messages, int& sounds, PixelScale& opened,
                  PixelScale& shown)
        : FaultPlatform(messages, sounds, 0), opened_(opened), shown_(shown) {
      SetOutputSize(1920, 1080);
    }
    void OpenDisplay(bool fullScreen) override {
      opened_ = RenderScale();
      FaultPlatform::OpenDisplay(fullScreen);
    }
    void Present() override {
      if (!presented_) shown_ = RenderScale();
      presented_ = true;
      FaultPlatform::Present();
    }
    PixelScale& opened_;
    PixelScale& shown_;
    bool presented_ = false;
  };
  PixelScale opened, shown;
  int status = -1;
  ScriptedDialog dialog(StartupChoices{}, messages_);
  std::ostringstream log;
  std::streambuf* const wasLog = std::cerr.rdbuf(log.rdbuf());
  try {
    StartProgram(
        dialog, [&] { return std::make_unique<SharpPlatform>(messages_, sounds_, opened, shown); },
        folder_.string());
  } catch (const ProgramExit& exit) {
    status = exit.Status;
  }
  std::cerr.rdbuf(wasLog);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(opened, PixelScale::InSteps(360));
  EXPECT_EQ(shown, PixelScale::InSteps(360));
  const std::string text = log.str();
  EXPECT_NE(text.find("\"" + built.EntryName(last) + "\" does not match its checksum"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Using res117.pak instead.\n"), std::string::npos) << text;
  EXPECT_EQ(Contents(), (std::vector<std::string>{"res117-2x.pak", "res117.pak"}));
}

// A member renamed in a damaged archive, or whose name holds a path
// separator or ".." (never written anywhere): the file the game would load is
// missing, and the unpacking names it and says to reinstall.
TEST_F(FaultStart, AMemberMissingFromTheArchiveIsNamedAtTheUnpacking) {
  const struct {
    const char* Member;
    const char* NewName;
    const char* Shown;
  } cases[] = {
      {"Xoyal_7C.BMP", "Xoyal_7X.BMP", "res/Royal/7C.BMP"},
      {"Xitmaps_Back_800x600.jpg", "Xitmaps_Back.jpg", "res/bitmaps/Back_800x600.bmp"},
      {"Xounds_SIGN1.WAV", "Xounds_../SIGN1.WAV", "res/sounds/SIGN1.WAV"},
      {"Xoyal_KD.BMP", "Xoyal_/tmp/KD.BMP", "res/Royal/KD.BMP"},
      {"Xitmaps_line_horz.bmp", "Xitmaps_..", "res/bitmaps/line_horz.bmp"},
      {"XntFonts_fntDeluxe.bmp", "XntFonts_a\\fntDeluxe.bmp", "res/fntFonts/fntDeluxe.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.NewName);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    WriteArchiveWith(c.Member, {}, c.NewName);
    EXPECT_EQ(Start(), 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(
        messages_[0].find("res117.pak is damaged: " + std::string(c.Shown) + " is not in it."),
        std::string::npos)
        << messages_[0];
    EXPECT_NE(messages_[0].find("reinstall"), std::string::npos) << messages_[0];
    EXPECT_EQ(messages_[0].find("CreateSurfaceFromFile"), std::string::npos) << messages_[0];
    EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
    EXPECT_FALSE(fs::exists(folder_.parent_path() / c.Shown));
    EXPECT_FALSE(fs::exists(fs::path("/tmp") / c.Shown));
  }
}

// The window's close box while a card glides: the first sound is the
// shuffle, every later one starts a card's motion, and the close request
// comes in the frame that sets the card going. A clean end: status 0, no
// message, no tree.
TEST_F(FaultStart, TheWindowClosedDuringACardMotionEndsCleanly) {
  fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", Archive());
  for (int sound : {2, 5, 30}) {
    SCOPED_TRACE(sound);
    EXPECT_EQ(Start(sound), 0);
    EXPECT_EQ(sounds_, sound);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
  }
}

// A start killed by the system while its tree is on disk, after the whole
// unpacking or halfway through it (the card faces not yet written): the next
// start clears what it wrote, unpacks afresh and plays.
TEST_F(FaultStart, AStartKilledWithItsTreeOnDiskIsClearedByTheNext) {
  fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", Archive());
  for (bool halfway : {false, true}) {
    SCOPED_TRACE(halfway ? "halfway" : "after unpacking");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      HeadlessPlatform sys;
      Game g(sys);
      g.AppPath = AppPathFromFolder(folder_.string());
      ResourceUnpacker unpacker(g.AppPath);
      try {
        UnpackResources(g, unpacker);
        if (halfway)
          for (const auto& e : fs::directory_iterator(g.ResourcePath + "res/Royal"))
            fs::remove(e.path());
      } catch (...) {
        _exit(3);
      }
      raise(SIGKILL);
      _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_EQ(Contents().size(), 2u);  // the archive and the tree

    EXPECT_EQ(Start(), 0);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
  }
}

// A folder "res" of the player's own beside the program: a whole start that
// plays, and one that fails, leave every byte of it as it was.
TEST_F(FaultStart, APlayersResFolderSurvivesAStartAndAFailedStart) {
  const std::string app = AppPathFromFolder(folder_.string());
  MakePlayersFolder(app, "res", "/nonexistent/target");
  const auto before = FolderSnapshot(app + "res");
  fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", Archive());
  EXPECT_EQ(Start(), 0);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(FolderSnapshot(app + "res"), before);
  WriteArchiveWith("Xounds_SIGN2.WAV", Text("not a sound"));
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(FolderSnapshot(app + "res"), before);
  EXPECT_EQ(Contents(), (std::vector<std::string>{"res", "res117.pak"}));
}

// Two copies started from one folder: the second starts, plays and ends while
// the first has unpacked and not yet loaded; the first then loads from its own
// tree undisturbed. Both end cleanly and nothing stays.
TEST_F(FaultStart, TwoCopiesStartedAtOnceKeepOutOfEachOthersWay) {
  fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", Archive());
  int unpacked[2], go[2];
  ASSERT_EQ(pipe(unpacked), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    HeadlessPlatform sys;
    Game g(sys);
    g.AppPath = AppPathFromFolder(folder_.string());
    g.ResolutionTag = "800x600";
    g.DeckFolder = "Royal";
    char c = 0;
    ResourceUnpacker unpacker(g.AppPath);
    try {
      UnpackResources(g, unpacker);
      if (write(unpacked[1], "u", 1) != 1 || read(go[0], &c, 1) != 1) _exit(5);
      sys.OpenSound();
      LoadSounds(g);
      LoadImages(g);
      RemoveUnpackedResources(g, unpacker);
    } catch (...) {
      _exit(3);
    }
    _exit(sys.Messages().empty() ? 0 : 4);
  }
  char c = 0;
  ASSERT_EQ(read(unpacked[0], &c, 1), 1);
  EXPECT_EQ(Start(), 0);
  EXPECT_TRUE(messages_.empty());
  ASSERT_EQ(write(go[1], "g", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
  for (int fd : {unpacked[0], unpacked[1], go[0], go[1]}) close(fd);
}

// libjpeg or libpng that cannot be opened (a damaged installation): the start
// ends as for a picture that cannot be decoded, naming the library and saying
// to reinstall, and leaves nothing. The libraries are found before anything
// else on LD_LIBRARY_PATH, which is read only as a program starts: this test
// runs again in a child whose path holds files of those names that are no
// libraries.
TEST_F(FaultStart, APictureLibraryThatCannotBeOpenedIsNamedAndNothingIsWritten) {
  if (const char* broken = std::getenv("ZANDIVAR_BROKEN_PICTURE_LIBRARIES")) {
    ASSERT_NE(std::getenv("LD_LIBRARY_PATH"), nullptr);
    ASSERT_EQ(std::string(std::getenv("LD_LIBRARY_PATH")), broken);
    fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", Archive());
    EXPECT_EQ(Start(), 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("libjpeg.so.62 cannot be opened"), std::string::npos)
        << messages_[0];
    EXPECT_NE(messages_[0].find("reinstall the game"), std::string::npos) << messages_[0];
    EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
    // The window icon, which is not worth stopping for, and the tools' frames.
    RgbaPicture icon;
    std::string error;
    EXPECT_FALSE(ReadPngFile(ZANDIVAR_BINARY_DIR "/zandivar.png", icon, error));
    EXPECT_NE(error.find("libpng16.so.16 cannot be opened"), std::string::npos) << error;
    EXPECT_FALSE(SaveSurfacePng(Surface(4, 4), (folder_ / "frame.png").string()));
    return;
  }
  TempFolder libraries;
  for (const char* name : {"libjpeg.so.62", "libpng16.so.16"})
    pak_test::WriteBytes(libraries.File(name), Text("not a library"));
  const std::string log = libraries.File("child.log");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("LD_LIBRARY_PATH", libraries.Path().c_str(), 1);
    setenv("ZANDIVAR_BROKEN_PICTURE_LIBRARIES", libraries.Path().c_str(), 1);
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) _exit(126);
    dup2(fd, 1);
    dup2(fd, 2);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    execl("/proc/self/exe", "fault_start", filter.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::ifstream in(log);
  const std::string said((std::istreambuf_iterator<char>(in)), {});
  ASSERT_TRUE(WIFEXITED(status)) << status << "\n" << said;
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  EXPECT_NE(said.find("[  PASSED  ] 1 test"), std::string::npos) << said;
}

// The real program with no display to show its window on: a message on
// standard error that says what to do, status 1, nothing written.
TEST_F(FaultStart, NoDisplayIsSaidClearlyWithStatusOne) {
  // The command the player starts, which starts the game's program.
  const fs::path command = ZANDIVAR_BINARY_DIR "/zandivar",
                 program = ZANDIVAR_BINARY_DIR "/zandivar-game";
  if (!fs::exists(command) || !fs::exists(program)) GTEST_SKIP() << "the game is not built here";
  fs::copy_file(command, folder_ / "zandivar");
  fs::copy_file(program, folder_ / "zandivar-game");
  fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", Archive());
  const std::string log = (folder_.parent_path() / (folder_.filename().string() + ".log")).string();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // GTK keeps its caches to the end
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) _exit(126);
    dup2(fd, 1);
    dup2(fd, 2);
    const std::string exe = (folder_ / "zandivar").string();
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::ifstream in(log);
  const std::string said((std::istreambuf_iterator<char>(in)), {});
  fs::remove(log);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1) << said;
  EXPECT_NE(said.find("display"), std::string::npos) << said;
  EXPECT_EQ(Contents(), (std::vector<std::string>{"res117.pak", "zandivar", "zandivar-game"}));
}

}  // namespace
}  // namespace zandivar
