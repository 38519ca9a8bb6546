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
#include "platform/decode/picture_decode.h"
#include "platform/headless/headless_platform.h"
#include "startup_doubles.h"
#include "state/game.h"
#include "support/temp_folder.h"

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
    bool FullScreen, SlowAnimation, UseVideoMemory;
  };
  const Case cases[] = {
      {"defaults", {}, "Royal", true, false, false},
      {"French deck", {.Option4 = false, .Option2 = true}, "Roya2", true, false, false},
      {"windowed", {.Check2 = 1}, "Royal", false, false, false},
      {"slow", {.Check3 = 1}, "Royal", true, true, false},
      {"video memory", {.Check1 = 1}, "Royal", true, false, true},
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

// A headless machine that notes the start-up calls and ends the game after a
// few frames the way a player would.
class JournalPlatform : public StartPlatform {
 public:
  JournalPlatform(Journal& journal, Ending ending, int frames)
      : StartPlatform(journal.Messages, ending, frames), journal_(journal) {}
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
  void ProcessMessages() override {
    journal_.Note("ProcessMessages");
    HeadlessPlatform::ProcessMessages();
  }
  void Present() override {
    if (journal_.Frames++ == 0) {
      journal_.TreeGoneAtFirstFrame = true;  // nothing but the archive is left
      for (const auto& e : fs::directory_iterator(journal_.Folder))
        if (e.path().filename() != "res117.pak") journal_.TreeGoneAtFirstFrame = false;
      journal_.BackgroundOnBackBuffer = BackBufferShowsBackground();
    }
    StartPlatform::Present();
  }

 private:
  // The first frame shows the table: green baize away from the cards.
  bool BackBufferShowsBackground() const {
    const Surface& b = BackBuffer();
    int greenish = 0;
    for (int x = 300; x < 500; x += 10) {
      const uint16_t p = b.Row(150)[x];
      unsigned char r = 0, gr = 0, bl = 0;
      ExpandRgb565(p, r, gr, bl);
      greenish += gr > 2 * r && gr > 2 * bl;
    }
    return greenish >= 15;
  }

  Journal& journal_;
};

class StartProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { journal_.Folder = AppPathFromFolder(folder_.string()); }

  void CopyArchive() { fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", folder_ / "res117.pak"); }
  std::vector<std::string> FolderContents() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  int Run(std::optional<StartupChoices> answer, Ending ending = Ending::Escape, int frames = 5) {
    ScriptedDialog dialog(answer, journal_.Messages,
                          [this](const std::string& call) { journal_.Note(call); });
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

  TempFolder temp_;
  fs::path folder_ = fs::path(temp_.Path()).parent_path();  // the program's folder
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
