#include "app/start_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_path.h"
#include "app/run_game.h"
#include "app/start_choices.h"
#include "app/unpack_resources.h"
#include "platform/headless/headless_platform.h"
#include "state/game.h"

namespace zandivar {
namespace {

namespace fs = std::filesystem;

TEST(AppPathTest, EndsInExactlyOneSlash) {
  struct Case {
    const char* Folder;
    const char* Expected;
  };
  for (const Case& c : {Case{"/opt/zandivar", "/opt/zandivar/"},
                        Case{"/opt/zandivar/", "/opt/zandivar/"}, Case{"/", "/"}, Case{"", "/"}})
    EXPECT_EQ(AppPathFromFolder(c.Folder), c.Expected) << c.Folder;
}

TEST(AppPathTest, IsTheRunningProgramsFolder) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::exists(folder + "test_app")) << folder;
}

TEST(StartChoicesTest, ControlsGiveTheSettings) {
  struct Case {
    const char* Name;
    StartupChoices Choices;
    const char* Deck;
    bool FullScreen, SlowAnimation, UseVideoMemory, SharpTable = true;
  };
  const Case cases[] = {
      {"defaults", {}, "Royal", true, false, false},
      {"French deck", {.Option4 = false, .Option2 = true}, "Roya2", true, false, false},
      {"windowed", {.Check2 = 1}, "Royal", false, false, false},
      {"slow", {.Check3 = 1}, "Royal", true, true, false},
      {"video memory", {.Check1 = 1}, "Royal", true, false, true},
      {"stretched table", {.SharpTable = false}, "Royal", true, false, false, false},
  };
  for (const Case& c : cases) {
    HeadlessPlatform sys;
    Game g(sys);
    ApplyStartChoices(g, c.Choices);
    EXPECT_EQ(g.DeckFolder, c.Deck) << c.Name;
    EXPECT_EQ(g.ResolutionTag, "800x600") << c.Name;
    EXPECT_EQ(g.ScreenWidth, 800) << c.Name;
    EXPECT_EQ(g.ScreenHeight, 600) << c.Name;
    EXPECT_EQ(g.GameVariant, 2) << c.Name;
    EXPECT_EQ(g.HandSize, 13) << c.Name;
    EXPECT_EQ(g.FullScreen, c.FullScreen) << c.Name;
    EXPECT_EQ(g.SlowAnimation, c.SlowAnimation) << c.Name;
    EXPECT_EQ(g.UseVideoMemory, c.UseVideoMemory) << c.Name;
    EXPECT_EQ(g.SharpTable, c.SharpTable) << c.Name;
    // ComputeLayout ran on the chosen settings.
    EXPECT_EQ(g.AnimSteps, c.SlowAnimation ? 40 : 20) << c.Name;
    EXPECT_EQ(g.HandY0, 420) << c.Name;
  }
}

TEST(StartChoicesTest, SettingsWithoutTheirControlKeepTheirValues) {
  HeadlessPlatform sys;
  Game g(sys);
  g.DeckFolder = "Roya2";
  g.SlowAnimation = true;
  g.GameVariant = 7;
  ApplyStartChoices(g, {.Option4 = false, .Option2 = false, .Option7 = false, .Check3 = 0});
  EXPECT_EQ(g.DeckFolder, "Roya2");
  EXPECT_TRUE(g.SlowAnimation);  // unticked does not clear it
  EXPECT_EQ(g.GameVariant, 7);
  // No resolution chosen: the larger screen.
  EXPECT_EQ(g.ScreenWidth, 1024);
  EXPECT_EQ(g.ScreenHeight, 768);
}

// What happened, in order, across the dialog and the platform (the platform
// dies inside StartProgram, so it writes here).
struct Journal {
  std::vector<std::string> Calls;
  std::vector<std::string> Messages;
  std::string Folder;
  bool TreeGoneAtFirstFrame = false;
  bool BackgroundOnBackBuffer = false;
  int Frames = 0;
  void Note(const std::string& call) {
    if (Calls.empty() || Calls.back() != call) Calls.push_back(call);
  }
};

class ScriptedDialog : public StartupDialog {
 public:
  ScriptedDialog(Journal& journal, std::optional<StartupChoices> answer)
      : journal_(journal), answer_(answer) {}
  std::optional<StartupChoices> ShowModal() override {
    journal_.Note("ShowModal");
    return answer_;
  }
  void Close() override { journal_.Note("Close"); }
  void ShowError(const std::string& text) override { journal_.Messages.push_back(text); }

 private:
  Journal& journal_;
  std::optional<StartupChoices> answer_;
};

enum class Ending { Escape, CloseBox };

// A headless machine that notes the start-up calls and ends the game after a
// few frames the way a player would.
class JournalPlatform : public HeadlessPlatform {
 public:
  JournalPlatform(Journal& journal, Ending ending, int frames)
      : journal_(journal), ending_(ending), frames_(frames) {}
  void RandomizeFromClock() override {
    journal_.Note("RandomizeFromClock");
    HeadlessPlatform::RandomizeFromClock();
  }
  void DirectX(bool fullScreen, bool vidMem) override {
    journal_.Note("DirectX");
    HeadlessPlatform::DirectX(fullScreen, vidMem);
  }
  void GiveMeInput() override { journal_.Note("GiveMeInput"); }
  void KeyBoard() override { journal_.Note("KeyBoard"); }
  void Mouse() override {
    journal_.Note("Mouse");
    HeadlessPlatform::Mouse();
  }
  void OpenSound() override {
    journal_.Note("OpenSound");
    HeadlessPlatform::OpenSound();
  }
  void LoadSound(SoundBuffer& var, const std::string& path) override {
    journal_.Note("LoadSound");
    HeadlessPlatform::LoadSound(var, path);
  }
  std::unique_ptr<Surface> LoadPicture(const std::string& path, std::string& error) override {
    if (DisplayOpen()) journal_.Note("LoadPicture");
    return HeadlessPlatform::LoadPicture(path, error);
  }
  void SetSystemCursor(bool show) override {
    journal_.Note(show ? "ShowCursor" : "HideCursor");
    HeadlessPlatform::SetSystemCursor(show);
  }
  void MessageBox(const std::string& text, const std::string& caption) override {
    journal_.Messages.push_back(text);
    HeadlessPlatform::MessageBox(text, caption);
  }
  void ProcessMessages() override {
    journal_.Note("ProcessMessages");
    HeadlessPlatform::ProcessMessages();
  }
  void Present() override {
    if (journal_.Frames++ == 0) {
      journal_.TreeGoneAtFirstFrame = !fs::exists(journal_.Folder + "res");
      journal_.BackgroundOnBackBuffer = BackBufferShowsBackground();
    }
    HeadlessPlatform::Present();
    AdvanceClock(16);
    if (journal_.Frames == frames_) {
      if (ending_ == Ending::Escape)
        SetKey(kKeyEscape, true);
      else
        RequestClose();
    }
  }

 private:
  // The first frame shows the table: green baize away from the cards.
  bool BackBufferShowsBackground() const {
    const Surface& b = BackBuffer();
    int greenish = 0;
    for (int x = 300; x < 500; x += 10) {
      const uint16_t p = b.Row(150)[x];
      const int r = p >> 11, gr = (p >> 5) & 63, bl = p & 31;
      greenish += gr > 2 * r && gr > 2 * bl;
    }
    return greenish >= 15;
  }

  Journal& journal_;
  Ending ending_;
  int frames_;
};

class StartProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("zandivar-start-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    journal_.Folder = AppPathFromFolder(folder_.string());
  }
  void TearDown() override { fs::remove_all(folder_); }

  void CopyArchive() { fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", folder_ / "res117.pak"); }
  std::vector<std::string> FolderContents() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  int Run(std::optional<StartupChoices> answer, Ending ending = Ending::Escape, int frames = 5) {
    ScriptedDialog dialog(journal_, answer);
    int made = 0;
    try {
      StartProgram(
          dialog,
          [&] {
            ++made;
            journal_.Note("MakePlatform");
            return std::make_unique<JournalPlatform>(journal_, ending, frames);
          },
          folder_.string());
    } catch (const ProgramExit& exit) {
      platforms_made_ = made;
      return exit.Status;
    }
    ADD_FAILURE() << "StartProgram returned";
    return -1;
  }

  fs::path folder_;
  Journal journal_;
  int platforms_made_ = 0;
};

TEST_F(StartProgramTest, LeavingTheDialogEndsWithoutTouchingAnything) {
  CopyArchive();
  EXPECT_EQ(Run(std::nullopt), 0);
  EXPECT_EQ(platforms_made_, 0);
  EXPECT_EQ(journal_.Calls, std::vector<std::string>{"ShowModal"});
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"res117.pak"});
}

TEST_F(StartProgramTest, StartRunsTheStartUpInOrderAndCleansUp) {
  for (Ending ending : {Ending::Escape, Ending::CloseBox}) {
    journal_ = Journal{};
    journal_.Folder = AppPathFromFolder(folder_.string());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    CopyArchive();
    EXPECT_EQ(Run(StartupChoices{}, ending), 0);
    const std::vector<std::string> expected = {
        "ShowModal",       "MakePlatform", "RandomizeFromClock", "Close",
        "DirectX",         "GiveMeInput",  "KeyBoard",           "Mouse",
        "OpenSound",       "LoadSound",    "LoadPicture",        "HideCursor",
        "ProcessMessages", "ShowCursor"};
    EXPECT_EQ(journal_.Calls, expected);
    EXPECT_TRUE(journal_.TreeGoneAtFirstFrame);
    EXPECT_TRUE(journal_.BackgroundOnBackBuffer);
    EXPECT_EQ(journal_.Frames, 5);
    EXPECT_TRUE(journal_.Messages.empty());
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"res117.pak"});
  }
}

TEST_F(StartProgramTest, ATreeLeftByAnEarlierRunIsLoadedAndRemoved) {
  CopyArchive();
  {
    HeadlessPlatform sys;
    Game g(sys);
    g.AppPath = AppPathFromFolder(folder_.string());
    UnpackResources(g);
  }
  fs::remove(folder_ / "res117.pak");  // the archive is not needed again
  ASSERT_TRUE(fs::exists(folder_ / "res" / "Sounds" / "CARD_FLIP.WAV"));
  EXPECT_EQ(Run(StartupChoices{}), 0);
  EXPECT_TRUE(journal_.TreeGoneAtFirstFrame);
  EXPECT_TRUE(journal_.Messages.empty());
  EXPECT_TRUE(FolderContents().empty());
}

TEST_F(StartProgramTest, AMissingArchiveIsReportedInTheDialogsToolkit) {
  EXPECT_EQ(Run(StartupChoices{}), 1);
  ASSERT_EQ(journal_.Messages.size(), 1u);
  EXPECT_NE(journal_.Messages[0].find("res117.pak"), std::string::npos) << journal_.Messages[0];
  EXPECT_NE(journal_.Messages[0].find("reinstall"), std::string::npos) << journal_.Messages[0];
  EXPECT_TRUE(FolderContents().empty());
  // The dialog was still up: it goes once the message has been read.
  EXPECT_EQ(journal_.Calls.back(), "Close");
}

}  // namespace
}  // namespace zandivar
