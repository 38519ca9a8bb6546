#include "app/start_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_path.h"
#include "app/run_game.h"
#include "app/start_choices.h"
#include "app/start_overrides.h"
#include "platform/decode/picture_decode.h"
#include "platform/headless/headless_platform.h"
#include "resources/unpack_resources.h"
#include "startup_doubles.h"
#include "state/game.h"
#include "support/memory_game_files.h"
#include "support/temp_folder.h"

namespace zandivar {
namespace {

namespace fs = std::filesystem;

// Covers the four shapes a folder can have: without a slash, with one already, the root alone, and
// empty. The last two both give "/", so the root is not doubled and an empty folder becomes the
// root instead of an empty prefix.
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
  // The emptiness check has to stop the test, because back() on an empty string is undefined. The
  // folder is then proved right by finding the test program's own file, test_app, in it.
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::exists(folder + "test_app")) << folder;
}

TEST(StartChoicesTest, ControlsGiveTheSettings) {
  struct Case {
    const char* Name;
    GameSettings Settings;
    const char* Deck;
    bool FullScreen, SlowAnimation, UseVideoMemory, SharpTable = true;
    SeatStrength Strength = SeatStrength::Classic;
  };
  const Case cases[] = {
      {"defaults", {}, "Royal", true, false, false},
      {"French deck", {.Deck = "Roya2"}, "Roya2", true, false, false},
      {"windowed", {.Windowed = true}, "Royal", false, false, false},
      {"slow", {.SlowAnimation = true}, "Royal", true, true, false},
      {"video memory", {.UseVideoMemory = true}, "Royal", true, false, true},
      {"stretched table", {.SharpTable = false}, "Royal", true, false, false, false},
      {"expert opponents",
       {.Opponents = "expert"},
       "Royal",
       true,
       false,
       false,
       true,
       SeatStrength::Expert},
  };
  for (const Case& c : cases) {
    HeadlessPlatform sys;
    Game g(sys);
    ApplyStartChoices(g, c.Settings);
    EXPECT_EQ(g.DeckFolder, c.Deck) << c.Name;
    EXPECT_EQ(g.ResolutionTag, "800x600") << c.Name;
    EXPECT_EQ(g.ScreenWidth, 800) << c.Name;
    EXPECT_EQ(g.ScreenHeight, 600) << c.Name;
    EXPECT_EQ(g.HandSize, 13) << c.Name;
    EXPECT_EQ(g.FullScreen, c.FullScreen) << c.Name;
    EXPECT_EQ(g.SlowAnimation, c.SlowAnimation) << c.Name;
    EXPECT_EQ(g.UseVideoMemory, c.UseVideoMemory) << c.Name;
    EXPECT_EQ(g.SharpTable, c.SharpTable) << c.Name;
    // Both computer seats and the hint (seat 0's) play at the opponents' strength.
    EXPECT_EQ(g.SeatStrengths, (std::array<SeatStrength, 3>{c.Strength, c.Strength, c.Strength}))
        << c.Name;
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
  g.HandSize = 7;
  // No deck and no rule variant of the dialog's chosen, slow animation off.
  ApplyStartChoices(g, {.Deck = "", .SlowAnimation = false, .RuleVariant = "manni"});
  EXPECT_EQ(g.DeckFolder, "Roya2");
  EXPECT_TRUE(g.SlowAnimation);  // unticked does not clear it
  EXPECT_EQ(g.HandSize, 7);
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
  StartupOffer Offer;  // what the dialog was prepared with
  // Starts false and is decided in the second Present, so a game that ends after one frame fails
  // the check instead of passing it by default.
  bool TreeGoneAtSecondFrame = false;
  bool BackgroundOnBackBuffer = false;
  int Frames = 0;
  // Drops a call that equals the one just before it, so loading any number of sounds in a row
  // leaves one "LoadSound" and the expected order does not depend on how many files there are. A
  // repeat after something else is kept: Mouse, Mouse, OpenSound, Mouse is noted as Mouse,
  // OpenSound, Mouse.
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
  void OpenDisplay(bool fullScreen) override {
    journal_.Note(fullScreen ? "DirectX" : "DirectX windowed");
    HeadlessPlatform::OpenDisplay(fullScreen);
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
    if (journal_.Frames == 0) journal_.BackgroundOnBackBuffer = BackBufferShowsBackground();
    if (journal_.Frames == 1) {
      // The tree goes once the first frame is up: nothing but the archive is left.
      journal_.TreeGoneAtSecondFrame = true;
      for (const auto& e : fs::directory_iterator(journal_.Folder))
        if (e.path().filename() != "res117.pak") journal_.TreeGoneAtSecondFrame = false;
    }
    ++journal_.Frames;
    StartPlatform::Present();
  }

 private:
  // The first frame shows the table: green baize away from the cards.
  bool BackBufferShowsBackground() const {
    // Samples 20 pixels of row 150, at x = 300, 310 and so on to 490, and asks for 15 green ones,
    // so up to five may be covered by something else. Green has to be more than twice both red and
    // blue: (20, 90, 30) counts, as 90 is above 40 and 60, while (50, 90, 30) does not, as 90 is
    // below 100.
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

  // Held by reference, so the journal must outlive the platform; the fixture owns it for that
  // reason.
  Journal& journal_;
};

class StartProgramTest : public ::testing::Test {
 protected:
  // The journal needs the folder too, because Present lists it from inside the platform, where the
  // fixture cannot be reached.
  void SetUp() override { journal_.Folder = AppPathFromFolder(folder_.string()); }

  void CopyArchive() { fs::copy_file(ZANDIVAR_BINARY_DIR "/res117.pak", folder_ / "res117.pak"); }
  std::vector<std::string> FolderContents() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  int Run(std::optional<StartupChoices> answer, Ending ending = Ending::Escape, int frames = 5,
          GameFiles* files = nullptr, const StartOverrides& overrides = {}) {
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
          folder_.string(), files, overrides);
    } catch (const ProgramExit& exit) {
      platforms_made_ = made;
      journal_.Offer = dialog.Offered;
      return exit.Status;
    }
    ADD_FAILURE() << "StartProgram returned";
    return -1;
  }

  TempFolder temp_;
  // Path() ends in a slash, and parent_path takes just that slash off, so "/tmp/a/" becomes
  // "/tmp/a". It is declared after temp_ because members are initialised in the order of their
  // declaration.
  fs::path folder_ = fs::path(temp_.Path()).parent_path();  // the program's folder
  Journal journal_;
  int platforms_made_ = 0;
};

TEST_F(StartProgramTest, LeavingTheDialogEndsWithoutTouchingAnything) {
  CopyArchive();
  // Leaving the dialog is a normal end, so the status is 0. The archive is copied in first so that
  // an unpacking begun too early would have something to unpack and would show.
  EXPECT_EQ(Run(std::nullopt), 0);
  EXPECT_EQ(platforms_made_, 0);
  EXPECT_EQ(journal_.Calls, std::vector<std::string>{"ShowModal"});
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"res117.pak"});
}

// --play starts without the dialog; a choice given for the run wins over the
// dialog's, and the dialog still decides when it is shown.
TEST_F(StartProgramTest, OverridesSkipTheDialogOrWinOverIt) {
  auto has = [this](const std::string& call) {
    return std::find(journal_.Calls.begin(), journal_.Calls.end(), call) != journal_.Calls.end();
  };
  CopyArchive();
  EXPECT_EQ(Run(std::nullopt, Ending::Escape, 5, nullptr,
                {.Values = {.Windowed = true}, .Given = {"windowed"}, .Play = true}),
            0);
  EXPECT_FALSE(has("ShowModal"));
  EXPECT_TRUE(has("DirectX windowed"));

  journal_.Calls.clear();
  journal_.Frames = 0;
  EXPECT_EQ(Run(StartupChoices{.Settings = {.Windowed = true}}, Ending::Escape, 5, nullptr,
                {.Values = {.Windowed = false}, .Given = {"windowed"}}),
            0);
  EXPECT_TRUE(has("ShowModal"));
  EXPECT_TRUE(has("DirectX"));
  EXPECT_FALSE(has("DirectX windowed"));

  journal_.Calls.clear();
  journal_.Frames = 0;
  EXPECT_EQ(Run(std::nullopt, Ending::Escape, 5, nullptr,
                {.Values = {.Windowed = true}, .Given = {"windowed"}}),
            0);  // Exit still exits
  EXPECT_EQ(journal_.Calls, std::vector<std::string>{"ShowModal"});
}

TEST(StartOverridesTest, EachSetChoiceWinsAndTheRestStay) {
  const GameSettings dialog{.Deck = "Roya2", .SlowAnimation = true, .Windowed = true};
  const GameSettings none = WithOverrides(dialog, {});
  EXPECT_EQ(none.Deck, "Roya2");
  EXPECT_TRUE(none.Windowed);
  EXPECT_TRUE(none.SlowAnimation);
  const GameSettings all =
      WithOverrides(dialog, {.Values = {.Deck = "Royal", .SlowAnimation = false, .Windowed = false},
                             .Given = {"deck", "slow_animation", "windowed"}});
  EXPECT_EQ(all.Deck, "Royal");
  EXPECT_NE(all.Deck, "Roya2");
  EXPECT_FALSE(all.Windowed);
  EXPECT_FALSE(all.SlowAnimation);
  EXPECT_EQ(WithOverrides(GameSettings{}, {.Values = {.Deck = "Roya2"}, .Given = {"deck"}}).Deck,
            "Roya2");
}

// The archive beside the program (a build tree) wins; else the installed
// data folder; else the program's folder, where the missing archive is named.
// The translations likewise: a locale folder beside the program, else the
// installed one.
TEST(AppPathTest, TheArchiveAndTranslationsAreFoundBesideTheProgramElseInstalled) {
  const fs::path root = fs::temp_directory_path() / ("zandivar-data-" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path bin = root / "bin", data = root / "share" / "zandivar";
  fs::create_directories(bin);
  fs::create_directories(data);
  const std::string binFolder = bin.string() + "/";
  EXPECT_EQ(DataFolderFor(bin.string(), "res117.pak"), binFolder);
  std::ofstream(data / "res117.pak") << "x";
  EXPECT_EQ(DataFolderFor(bin.string(), "res117.pak"), data.string() + "/");
  std::ofstream(bin / "res117.pak") << "x";
  EXPECT_EQ(DataFolderFor(binFolder, "res117.pak"), binFolder);

  EXPECT_EQ(LocaleFolderFor(binFolder), root.string() + "/share/locale/");
  std::ofstream(bin / "locale") << "x";  // a file of that name is not the folder
  EXPECT_EQ(LocaleFolderFor(binFolder), root.string() + "/share/locale/");
  fs::remove(bin / "locale");
  fs::create_directories(bin / "locale");
  EXPECT_EQ(LocaleFolderFor(bin.string()), binFolder + "locale/");
  fs::remove_all(root);
}

// The dialog's program in the same order: beside the game (a build tree, an
// unpacked folder), else in libexec/zandivar of the install, else beside the
// game, where its start then fails and says so.
TEST(AppPathTest, TheDialogsProgramIsFoundBesideTheGameElseInLibexec) {
  const fs::path root = fs::temp_directory_path() / ("zandivar-dialog-" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path games = root / "games", libexec = root / "libexec" / "zandivar";
  fs::create_directories(games);
  fs::create_directories(libexec);
  const std::string beside = (games / "zandivar-dialog").string();
  EXPECT_EQ(DialogProgramFor(games.string()), beside);
  std::ofstream(libexec / "zandivar-dialog") << "x";
  EXPECT_EQ(DialogProgramFor(games.string() + "/"), (libexec / "zandivar-dialog").string());
  std::ofstream(beside) << "x";
  EXPECT_EQ(DialogProgramFor(games.string()), beside);
  fs::remove_all(root);
}

// Installed, the game's program lies in libexec/zandivar beside the
// dialog's, two levels under the prefix; the command in games finds it there.
TEST(AppPathTest, TheGamesProgramInLibexecFindsTheInstallsFolders) {
  const fs::path root =
      fs::temp_directory_path() / ("zandivar-libexec-" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path games = root / "games", libexec = root / "libexec" / "zandivar",
                 data = root / "share" / "zandivar";
  fs::create_directories(games);
  fs::create_directories(libexec);
  fs::create_directories(data);
  fs::create_directories(root / "share" / "locale");
  std::ofstream(data / "res117.pak") << "x";
  std::ofstream(libexec / "zandivar-game") << "x";
  std::ofstream(libexec / "zandivar-dialog") << "x";
  const std::string own = libexec.string() + "/";
  EXPECT_EQ(DataFolderFor(own, "res117.pak"), data.string() + "/");
  EXPECT_EQ(LocaleFolderFor(own), root.string() + "/share/locale/");
  EXPECT_EQ(DialogProgramFor(own), own + "zandivar-dialog");
  char game[ProgramPathCapacity];
  ASSERT_TRUE(FindProgram(games.c_str(), GameProgramName, game, sizeof game));
  EXPECT_EQ(std::string(game), own + "zandivar-game");
  // A folder merely named zandivar is not the install's libexec.
  EXPECT_EQ(LocaleFolderFor(data.string()), root.string() + "/share/share/locale/");
  fs::remove_all(root);
}

// The paths are normalised as std::filesystem does, links untouched.
TEST(AppPathTest, PathsAreNormalisedLexically) {
  for (const char* path : {"/a/b/../c/", "/a/./b", "a/../../b/", "/../a", "a/..", "./", "/",
                           "a//b/.", "../x/../y/z/..", "/a/b/c/../../"}) {
    char normal[ProgramPathCapacity];
    ASSERT_TRUE(NormalPath(path, normal, sizeof normal));
    EXPECT_EQ(std::string(normal), fs::path(path).lexically_normal().string()) << path;
  }
  char small[4];
  EXPECT_FALSE(NormalPath("/abc/def", small, sizeof small));
}

TEST_F(StartProgramTest, StartRunsTheStartUpInOrderAndCleansUp) {
  for (Ending ending : {Ending::Escape, Ending::CloseBox}) {
    journal_ = Journal{};
    // Replacing the journal also cleared the folder that SetUp had stored, so it is set again
    // before the platform needs it.
    journal_.Folder = AppPathFromFolder(folder_.string());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    CopyArchive();
    EXPECT_EQ(Run(StartupChoices{}, ending), 0);
    // The dialog closes after the platform is made but before the display opens, so an error in
    // between can still be shown in it. Frames are not noted, so the message handling of all five
    // collapses into a single "ProcessMessages", and the cursor comes back last.
    const std::vector<std::string> expected = {
        "ShowModal",       "MakePlatform", "RandomizeFromClock", "Close",
        "DirectX",         "GiveMeInput",  "KeyBoard",           "Mouse",
        "OpenSound",       "LoadSound",    "LoadPicture",        "HideCursor",
        "ProcessMessages", "ShowCursor"};
    EXPECT_EQ(journal_.Calls, expected);
    EXPECT_TRUE(journal_.TreeGoneAtSecondFrame);
    EXPECT_TRUE(journal_.BackgroundOnBackBuffer);
    // The ending is asked for during the fifth Present, and the game has to stop without drawing a
    // sixth frame.
    EXPECT_EQ(journal_.Frames, 5);
    EXPECT_TRUE(journal_.Messages.empty());
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"res117.pak"});
  }
}

// A match left in deal 3: Resume deals that deal again from its own deck (the
// save the new deal writes is the one resumed, to the random state); Start
// gives it up instead, counted as unfinished, and a new match begins.
TEST_F(StartProgramTest, ResumeDealsTheSavedDealAgainAndStartGivesItUp) {
  SavedMatch left;
  left.Deal = 3;
  left.FirstPlayer = 1;
  left.Rows = {{1, -1, 0}, {2, 0, -2}};
  left.Totals = {3, -1, -2};
  left.OpponentA = "Kate";
  left.OpponentB = "Luke";
  left.Strength = SeatStrength::Expert;  // the new match is Classic's
  std::array<int, 52> deck{};
  for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = 51 - i;
  left.Deck = deck;
  Random source;
  source.Seed(77);
  left.RandomState = source.State();
  ASSERT_EQ(SavedMatchFault(left), "");
  for (bool resume : {true, false}) {
    SCOPED_TRACE(resume ? "Resume" : "Start");
    journal_ = Journal{};
    journal_.Folder = AppPathFromFolder(folder_.string());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    CopyArchive();
    MemoryGameFiles files;
    files.Saved = left;
    files.Settings.Window = {true, 10, 20, 900, 700};
    StartupChoices choices;
    choices.Settings.Windowed = true;
    choices.Settings.SlowAnimation = true;
    choices.ResumeMatch = resume;
    EXPECT_EQ(Run(choices, Ending::Escape, 5, &files), 0);
    ASSERT_TRUE(files.Saved);
    if (resume) {
      EXPECT_EQ(*files.Saved, left);  // against the Expert opponents still
      EXPECT_EQ(files.Stats, Statistics{});
    } else {
      EXPECT_EQ(files.Saved->Deal, 1);
      EXPECT_TRUE(files.Saved->Rows.empty());
      EXPECT_EQ(files.Saved->Strength, SeatStrength::Classic);
      // The match given up is counted against the opponents it was played with.
      EXPECT_EQ(files.Stats.Expert.MatchesUnfinished, 1);
      EXPECT_EQ(files.Stats.Expert.MatchesPlayed, 1);
      EXPECT_EQ(files.Stats.MatchesPlayed, 0);
    }
    // The settings are written at Start and again when the game ends, with the
    // window's place as the platform last had it.
    EXPECT_TRUE(files.Settings.SlowAnimation);
    EXPECT_TRUE(files.Settings.Windowed);
    EXPECT_EQ(files.Settings.Window.Width, 900);
    EXPECT_EQ(files.SettingsWrites, 2);
  }
}

// While another copy of the game holds the saved match the dialog says so and
// offers no Resume; the match played here neither resumes nor gives up the
// other's, and is not saved.
TEST_F(StartProgramTest, ACopyThatDoesNotHoldTheSavedMatchLeavesItAlone) {
  CopyArchive();
  MemoryGameFiles files;
  files.MatchHeldElsewhere = true;
  files.Saved = SavedMatch{};
  files.Saved->Deal = 6;
  const SavedMatch theirs = *files.Saved;
  for (bool resume : {true, false}) {
    StartupChoices choices;
    choices.ResumeMatch = resume;
    EXPECT_EQ(Run(choices, Ending::Escape, 5, &files), 0);
    EXPECT_TRUE(journal_.Offer.MatchPlayedElsewhere);
    EXPECT_EQ(journal_.Offer.ResumeDeal, 0);
    EXPECT_EQ(files.Saved, theirs);
    EXPECT_TRUE(files.SavesMade.empty());
    EXPECT_EQ(files.Stats, Statistics{});
  }
}

TEST_F(StartProgramTest, AMissingArchiveIsReportedInTheDialogsToolkit) {
  // No archive is copied here. The status is 1, unlike the 0 of a player leaving, and the message
  // names the file and what to do about it.
  EXPECT_EQ(Run(StartupChoices{}), 1);
  ASSERT_EQ(journal_.Messages.size(), 1u);
  EXPECT_NE(journal_.Messages[0].find("res117.pak"), std::string::npos) << journal_.Messages[0];
  EXPECT_NE(journal_.Messages[0].find("reinstall"), std::string::npos) << journal_.Messages[0];
  EXPECT_TRUE(FolderContents().empty());
  // The dialog was still up: it goes once the message has been read.
  EXPECT_EQ(journal_.Calls.back(), "Close");
}

// Options given for one run win over the remembered settings but are never
// written back; --play, with no dialog to ask, resumes a match that was left.
TEST_F(StartProgramTest, OverridesHoldForOneRunAndPlayResumes) {
  CopyArchive();
  MemoryGameFiles files;
  files.Settings.Windowed = true;
  files.Saved = SavedMatch{};
  files.Saved->Deal = 1;
  EXPECT_EQ(Run(std::nullopt, Ending::Escape, 5, &files,
                {.Values = {.Windowed = false}, .Given = {"windowed"}, .Play = true}),
            0);
  EXPECT_EQ(std::count(journal_.Calls.begin(), journal_.Calls.end(), "DirectX"), 1);
  EXPECT_TRUE(files.Settings.Windowed);
  EXPECT_EQ(files.Stats.MatchesUnfinished, 0);
  ASSERT_TRUE(files.Saved);
}

}  // namespace
}  // namespace zandivar
