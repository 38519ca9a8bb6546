// Faults at start-up seen from the whole start (StartProgram on a headless
// machine with the built archive): a member that is not a valid picture or
// sound, and a start that was killed while the tree was on disk. Each must end
// with a message naming the file and a non-zero status, leave nothing but the
// archive behind, and the next start must work again.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_path.h"
#include "app/pak_archive.h"
#include "app/start_program.h"
#include "app/unpack_resources.h"
#include "pak_test_archives.h"
#include "platform/error_text.h"
#include "platform/headless/headless_platform.h"
#include "state/game.h"

namespace zandivar {
namespace {

namespace fs = std::filesystem;
using pak_test::Member;

class StartDialog : public StartupDialog {
 public:
  explicit StartDialog(std::vector<std::string>& messages) : messages_(messages) {}
  std::optional<StartupChoices> ShowModal() override { return StartupChoices{}; }
  void Close() override {}
  void ShowError(const std::string& text) override { messages_.push_back(text); }

 private:
  std::vector<std::string>& messages_;
};

// A headless machine that refuses a sound file that is not a RIFF WAVE the way
// the SDL backend does (its own tests hold that), and presses Escape once the
// table has been shown a few times.
class FaultPlatform : public HeadlessPlatform {
 public:
  explicit FaultPlatform(std::vector<std::string>& messages) : messages_(messages) {}
  void LoadSound(SoundBuffer& var, const std::string& path) override {
    char head[12] = {};
    std::ifstream(path, std::ios::binary).read(head, sizeof head);
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
      ExitDX(PlatformErrorText(
          "LoadSound", 1, "The sound file \"" + path + "\" could not be read (not a WAV file)."));
    HeadlessPlatform::LoadSound(var, path);
  }
  void MessageBox(const std::string& text, const std::string& caption) override {
    messages_.push_back(text);
    HeadlessPlatform::MessageBox(text, caption);
  }
  void Present() override {
    HeadlessPlatform::Present();
    AdvanceClock(16);
    if (++frames_ == 3) SetKey(kKeyEscape, true);
  }

 private:
  std::vector<std::string>& messages_;
  int frames_ = 0;
};

class FaultStart : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("zandivar-fault-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Archive() const { return (folder_ / "res117.pak").string(); }

  // The built archive with the member of that name holding other bytes.
  void WriteArchiveWith(const std::string& name, const std::vector<uint8_t>& bytes) {
    PakArchive built;
    ASSERT_TRUE(built.OpenQ2Pak(ZANDIVAR_BINARY_DIR "/res117.pak")) << built.LastError();
    std::vector<Member> members;
    bool found = false;
    for (int32_t i = 0; i <= built.NumEntrys(); ++i) {
      Member m;
      m.Name = built.EntryName(i);
      m.Plain = m.Name == name ? bytes : built.ReadMember(i);
      found = found || m.Name == name;
      members.push_back(m);
    }
    ASSERT_TRUE(found) << name;
    pak_test::WriteBytes(Archive(), pak_test::BuildArchive(members));
  }

  // One start; the exit status.
  int Start() {
    messages_.clear();
    StartDialog dialog(messages_);
    try {
      StartProgram(
          dialog, [&] { return std::make_unique<FaultPlatform>(messages_); }, folder_.string());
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

  fs::path folder_;
  std::vector<std::string> messages_;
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

// A start killed by the system once the tree is on disk (the last moment
// before the clean-up): the next start loads from the tree and removes it.
TEST_F(FaultStart, AStartKilledBeforeTheCleanUpIsCleanedUpByTheNext) {
  fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", Archive());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    HeadlessPlatform sys;
    Game g(sys);
    g.AppPath = AppPathFromFolder(folder_.string());
    try {
      UnpackResources(g);
    } catch (...) {
      _exit(3);
    }
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  ASSERT_TRUE(fs::exists(folder_ / "res" / "Sounds" / "CARD_FLIP.WAV"));

  EXPECT_EQ(Start(), 0);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
}

// Killed in the middle of the unpacking, after the marker file was written
// but before the card faces: the next start finds the tree incomplete. It
// must say which file is missing and clear the tree, so that the start after
// it unpacks afresh and plays.
TEST_F(FaultStart, AStartKilledWhileUnpackingDoesNotBreakTheStartsAfterIt) {
  fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", Archive());
  {
    HeadlessPlatform sys;
    Game g(sys);
    g.AppPath = AppPathFromFolder(folder_.string());
    UnpackResources(g);
  }
  for (const auto& e : fs::directory_iterator(folder_ / "res" / "Royal")) fs::remove(e.path());

  EXPECT_EQ(Start(), 1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("Royal"), std::string::npos) << messages_[0];
  EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
  EXPECT_EQ(Start(), 0);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(Contents(), std::vector<std::string>{"res117.pak"});
}

}  // namespace
}  // namespace zandivar
