#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "kept/atomic_file.h"
#include "kept/key_file_game_files.h"

namespace zandivar {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

size_t LinesIn(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A private folder for the game's files, removed afterwards.
class GameFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zandivar-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  KeyFileGameFiles Files() { return KeyFileGameFiles(Config(), Data(), log_); }
  std::string Config() const { return (dir_ / "config").string(); }
  std::string Data() const { return (dir_ / "data").string(); }
  fs::path SettingsPath() const { return fs::path(Config()) / "settings.ini"; }
  fs::path StatisticsPath() const { return fs::path(Data()) / "statistics.ini"; }
  fs::path SavePath() const { return fs::path(Data()) / "saved-match.ini"; }
  // Every file under the folder, by its name below it.
  std::vector<std::string> Left() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      if (!e.is_directory()) names.push_back(fs::relative(e.path(), dir_).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::ostringstream log_;
};

SavedMatch SampleSave(bool withDeck) {
  SavedMatch s;
  s.Deal = 4;
  s.FirstPlayer = 2;
  s.Rows = {{1, -2, 1}, {0, 3, -3}, {-1, -1, 2}};
  s.Totals = {0, 0, 0};
  s.OpponentA = "Mia ";  // the names keep their spaces
  s.OpponentB = " Ed ";
  if (withDeck) {
    s.Strength = SeatStrength::Expert;
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = (i * 7) % 52;
    s.Deck = deck;
  }
  s.RandomState = Random().State();
  return s;
}

Statistics SampleStatistics() {
  Statistics s;
  RecordMatchEnd(s, 7, true);
  RecordMatchEnd(s, -4, false);
  RecordMatchGivenUp(s);
  RecordDeal(s, 2, 5, 4);
  RecordDeal(s, 11, 3, 3);
  RecordMatchEnd(s.Expert, -9, false);
  RecordDeal(s.Expert, 5, 1, 4);
  return s;
}

StatisticsChange SetTo(const Statistics& statistics) {
  return [statistics](Statistics& s) { s = statistics; };
}

// A deal of the first kind in which the human made its quota.
void AddDeal(Statistics& s) {
  RecordDeal(s, 1, 4, 4);
}

TEST_F(GameFilesTest, EachFileComesBackAsItWasWrittenAndNothingElseIsLeft) {
  GameSettings settings;
  settings.Deck = "Roya2";
  settings.Windowed = true;
  settings.Sound = false;
  settings.Window = {true, 40, 30, 1000, 700};
  const Statistics stats = SampleStatistics();
  for (bool withDeck : {true, false}) {
    KeyFileGameFiles files = Files();
    files.SaveSettings(settings);
    files.ChangeStatistics(SetTo(stats));
    files.SaveMatch(SampleSave(withDeck));
    EXPECT_EQ(files.LoadSettings(), settings);
    EXPECT_EQ(files.LoadStatistics(), stats);
    EXPECT_EQ(files.LoadSavedMatch(), SampleSave(withDeck));
  }
  // The lock beside them, which the copies of the game share.
  EXPECT_EQ(Left(), (std::vector<std::string>{"config/settings.ini", "data/files.lock",
                                              "data/saved-match.ini", "data/statistics.ini"}));
  Files().DeleteSavedMatch();
  EXPECT_FALSE(Files().LoadSavedMatch());
  EXPECT_EQ(log_.str(), "");
}

// Whatever place the window was left at, the file written is read back whole:
// a value out of range is written as the nearest one the reading accepts.
// A record of Classic matches alone is written with the groups it always had
// (so a file written before the Expert opponents reads as their record), and
// reads back with an empty Expert record.
TEST_F(GameFilesTest, StatisticsWithoutExpertMatchesKeepTheirOldGroups) {
  Statistics classic = SampleStatistics();
  classic.Expert = {};
  Files().ChangeStatistics(SetTo(classic));
  const std::string text = ReadAll(fs::path(Data()) / "statistics.ini");
  EXPECT_EQ(text.find("expert"), std::string::npos) << text;
  EXPECT_NE(text.find("[matches]"), std::string::npos) << text;
  EXPECT_EQ(Files().LoadStatistics(), classic);
  EXPECT_EQ(log_.str(), "");
}

TEST_F(GameFilesTest, AWindowPlaceIsWrittenAsAPlaceTheNextStartReads) {
  const struct {
    WindowPlace Left, Read;
  } cases[] = {
      {{true, 40, 30, 1000, 700}, {true, 40, 30, 1000, 700}},
      {{true, 10, 20, 170, 794}, {true, 10, 20, 200, 794}},
      {{true, 500, -90, 1200, 120}, {true, 500, -90, 1200, 150}},
      {{true, -20000, 17000, 9000, 9000}, {true, -16384, 16384, 8192, 8192}},
  };
  for (const auto& c : cases) {
    GameSettings settings;
    settings.Window = c.Left;
    Files().SaveSettings(settings);
    EXPECT_EQ(Files().LoadSettings().Window, c.Read) << c.Left.Width << " x " << c.Left.Height;
  }
  EXPECT_EQ(log_.str(), "");  // nothing set aside as bad
  EXPECT_NE(ReadAll(SettingsPath()).find("[window]"), std::string::npos);
  // A place no longer known leaves no window group behind.
  Files().SaveSettings(GameSettings{});
  EXPECT_EQ(ReadAll(SettingsPath()).find("[window]"), std::string::npos);
}

TEST_F(GameFilesTest, MissingFilesGiveTheDefaultsWithoutAWord) {
  KeyFileGameFiles files = Files();
  EXPECT_EQ(files.LoadSettings().Deck, "Royal");
  EXPECT_EQ(files.LoadStatistics(), Statistics{});
  EXPECT_FALSE(files.LoadSavedMatch());
  EXPECT_EQ(log_.str(), "");
  EXPECT_TRUE(Left().empty());
}

enum class Which { Settings, Statistics, Save };

struct BadCase {
  const char* Name;
  Which File;
  std::function<std::string(const std::string&)> Spoil;
  // What the spoiled file still gives (the defaults for what is bad), at the
  // load that finds it and at the next, from the file written back.
  std::function<void(KeyFileGameFiles&)> Check;
  const char* Says = "";  // the line names this
};

auto Empty = [](const std::string&) { return std::string(); };
// Cut at a line's end halfway through (a cut inside a group's name makes the
// whole file unreadable, which the binary case covers).
auto Truncated = [](const std::string& t) { return t.substr(0, t.rfind('\n', t.size() / 2) + 1); };
auto Binary = [](const std::string&) {
  std::string b;
  for (int i = 0; i < 512; ++i) b += static_cast<char>((i * 37) & 0xff);
  return b;
};
auto WrongVersion = [](const std::string& t) { return Replace(t, "version=1", "version=2"); };

void DefaultSettings(KeyFileGameFiles& f) {
  const GameSettings s = f.LoadSettings();
  EXPECT_EQ(s.Deck, "Royal");
  EXPECT_FALSE(s.Windowed);
  EXPECT_FALSE(s.Window.Known);
}
void DefaultStatistics(KeyFileGameFiles& f) {
  EXPECT_EQ(f.LoadStatistics(), Statistics{});
}
void NoSave(KeyFileGameFiles& f) {
  EXPECT_FALSE(f.LoadSavedMatch());
}

const BadCase kBadCases[] = {
    {"empty settings", Which::Settings, Empty, DefaultSettings},
    {"truncated settings", Which::Settings, Truncated,
     [](KeyFileGameFiles& f) { EXPECT_EQ(f.LoadSettings().Deck, "Roya2"); }},
    {"binary settings", Which::Settings, Binary, DefaultSettings},
    {"settings of another version", Which::Settings, WrongVersion, DefaultSettings,
     "is of version 2, not 1"},
    {"settings with an unknown deck and a tiny window", Which::Settings,
     [](const std::string& t) {
       return Replace(Replace(t, "deck=Roya2", "deck=Tarot"), "width=1000", "width=3");
     },
     [](KeyFileGameFiles& f) {
       const GameSettings s = f.LoadSettings();
       EXPECT_EQ(s.Deck, "Royal");
       EXPECT_FALSE(s.Window.Known);
       EXPECT_TRUE(s.Windowed);  // the good value stays
     },
     "has bad values (settings.deck, window)"},
    {"empty statistics", Which::Statistics, Empty, DefaultStatistics},
    {"truncated statistics", Which::Statistics, Truncated,
     // Expert's groups come first and stay whole.
     [](KeyFileGameFiles& f) { EXPECT_EQ(f.LoadStatistics().Expert.MatchesPlayed, 1); }},
    {"binary statistics", Which::Statistics, Binary, DefaultStatistics},
    {"statistics of another version", Which::Statistics, WrongVersion, DefaultStatistics},
    {"statistics with more matches won than played", Which::Statistics,
     [](const std::string& t) { return Replace(t, "won=1", "won=9"); },
     [](KeyFileGameFiles& f) {
       const Statistics s = f.LoadStatistics();
       EXPECT_EQ(s.MatchesPlayed, 0);
       EXPECT_EQ(s.MatchesWon, 0);
       // The groups that agree with what is left stay: the deals.
       EXPECT_EQ(s.Deals, SampleStatistics().Deals);
     },
     "matches disagree"},
    {"statistics with more Expert matches played than counted", Which::Statistics,
     [](const std::string& t) {
       return Replace(t, "[expert_matches]\nplayed=1", "[expert_matches]\nplayed=4");
     },
     [](KeyFileGameFiles& f) {
       const Statistics s = f.LoadStatistics();
       EXPECT_EQ(s.Expert.MatchesPlayed, 0);
       EXPECT_EQ(s.Expert.Deals[1].Played, 1);  // Expert's deals agree and stay
       EXPECT_EQ(s.MatchesPlayed, 3);           // and so does the Classic record
     },
     "expert_matches disagree"},
    {"empty save", Which::Save, Empty, NoSave},
    {"truncated save", Which::Save, Truncated, NoSave},
    {"binary save", Which::Save, Binary, NoSave},
    {"save of another version", Which::Save, WrongVersion, NoSave},
    {"save in deal 13", Which::Save,
     [](const std::string& t) { return Replace(t, "deal=4", "deal=13"); }, NoSave},
    {"save whose totals disagree with its rows", Which::Save,
     [](const std::string& t) { return Replace(t, "totals=0;0;0;", "totals=5;-5;0;"); }, NoSave},
    {"save with scores no deal gives", Which::Save,
     [](const std::string& t) {
       return Replace(Replace(t, "rows=1;-2;1;", "rows=150;-75;-75;"), "totals=0;0;0;",
                      "totals=149;-73;-76;");
     },
     NoSave, "a score lies outside what its deal can give"},
    {"save with a contract the player cannot have named", Which::Save,
     [](const std::string& t) {
       return Replace(t, "human_contracts=0;0;0;0;0;0;", "human_contracts=0;0;0;0;1;0;");
     },
     NoSave, "the contracts are not those the player can have named"},
    {"save with an opponent the game does not know", Which::Save,
     [](const std::string& t) { return Replace(t, "opponent_a=Mia ", "opponent_a=Zed"); }, NoSave},
    {"save against opponents of no strength the game knows", Which::Save,
     [](const std::string& t) { return Replace(t, "strength=expert", "strength=grand"); }, NoSave},
    {"save whose random state is cut short", Which::Save,
     [](const std::string& t) { return t.substr(0, t.size() - 40) + "\n"; }, NoSave},
    {"save with a card twice in its deck", Which::Save,
     [](const std::string& t) { return Replace(t, "deck=0;7;", "deck=7;7;"); }, NoSave},
    {"save with a card beyond the deck", Which::Save,
     [](const std::string& t) { return Replace(t, "deck=0;7;", "deck=0;77;"); }, NoSave,
     "bad values (match.deck);"},
};

class BadFile : public GameFilesTest, public testing::WithParamInterface<BadCase> {};

// A spoiled file gives the defaults for what is bad, says so in one line, and
// is kept beside as <name>.bad, byte for byte. What was good in the settings
// and statistics is written back at once, so the next start reads it without
// a word; a save that cannot be resumed is gone.
TEST_P(BadFile, GivesTheDefaultsForWhatIsBadAndIsKeptAside) {
  const BadCase& c = GetParam();
  GameSettings settings;
  settings.Deck = "Roya2";
  settings.Windowed = true;
  settings.Window = {true, 40, 30, 1000, 700};
  {
    KeyFileGameFiles files = Files();
    files.SaveSettings(settings);
    files.ChangeStatistics(SetTo(SampleStatistics()));
    files.SaveMatch(SampleSave(true));
  }
  const fs::path path = c.File == Which::Settings     ? SettingsPath()
                        : c.File == Which::Statistics ? StatisticsPath()
                                                      : SavePath();
  const std::string spoiled = c.Spoil(ReadAll(path));
  WriteAll(path, spoiled);

  {
    KeyFileGameFiles files = Files();
    c.Check(files);
  }
  const std::string log = log_.str();
  EXPECT_EQ(LinesIn(log), 1u) << log;
  EXPECT_NE(log.find(path.string()), std::string::npos) << log;
  EXPECT_NE(log.find(c.Says), std::string::npos) << log;
  EXPECT_EQ(ReadAll(path.string() + ".bad"), spoiled);
  EXPECT_EQ(fs::exists(path), c.File != Which::Save);
  KeyFileGameFiles next = Files();
  c.Check(next);
  EXPECT_EQ(log_.str(), log);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFile, testing::ValuesIn(kBadCases),
                         [](const testing::TestParamInfo<BadCase>& p) {
                           std::string name;
                           for (const char* c = p.param.Name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// What is not a regular file of a sane size is never read: a FIFO (which would
// wait for a writer for ever), a folder, a link to an endless device, a file
// far too large, and a long garbage line that the message would quote. Each
// is set aside as it is, in one short printable line, and the defaults are
// written in its place.
TEST_F(GameFilesTest, OnlyRegularFilesOfASaneSizeAreRead) {
  const struct {
    const char* Name;
    std::function<void(const fs::path&)> Make;
    const char* Says;
  } cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       "is not a regular file"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder, not a file"},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is not a regular file"},
      {"two megabytes", [](const fs::path& p) { WriteAll(p, std::string(2 << 20, 'x')); },
       "is larger than 1 MB"},
      {"a long line of garbage",
       [](const fs::path& p) {
         std::string line(200000, 'x');
         for (size_t i = 0; i < line.size(); i += 97) line[i] = static_cast<char>(1 + i % 8);
         WriteAll(p, "[zandivar]\n" + line + "\n");
       },
       "is not a key file of the game"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove_all(dir_);
    fs::create_directories(Config());
    c.Make(SettingsPath());
    const fs::file_type made = fs::symlink_status(SettingsPath()).type();
    log_.str("");
    EXPECT_EQ(Files().LoadSettings(), GameSettings{});
    const std::string log = log_.str();
    EXPECT_EQ(LinesIn(log), 1u) << log;
    EXPECT_NE(log.find(c.Says), std::string::npos) << log;
    EXPECT_LT(log.size(), 400u);
    EXPECT_TRUE(std::all_of(log.begin(), log.end() - 1,
                            [](char ch) { return static_cast<unsigned char>(ch) >= 0x20; }));
    EXPECT_EQ(fs::symlink_status(SettingsPath().string() + ".bad").type(), made);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SettingsPath())));
    EXPECT_EQ(Files().LoadSettings(), GameSettings{});
    EXPECT_EQ(log_.str(), log);
  }
}

// Every file set aside is kept under a name of its own, the newest as
// <name>.bad and the older ones numbered on, up to kKeptBadFiles of them.
TEST_F(GameFilesTest, FilesSetAsideAreNumberedAndTheNewestFewKept) {
  const int spoiled = kKeptBadFiles + 2;
  for (int i = 0; i < spoiled; ++i) {
    fs::create_directories(Data());
    WriteAll(StatisticsPath(), "spoiled " + std::to_string(i));
    EXPECT_EQ(Files().LoadStatistics(), Statistics{});
  }
  const std::string bad = StatisticsPath().string() + ".bad";
  EXPECT_EQ(ReadAll(bad), "spoiled " + std::to_string(spoiled - 1));
  for (int k = 1; k < kKeptBadFiles; ++k)
    EXPECT_EQ(ReadAll(bad + "." + std::to_string(k)), "spoiled " + std::to_string(spoiled - 1 - k));
  EXPECT_FALSE(fs::exists(bad + "." + std::to_string(kKeptBadFiles)));
  EXPECT_EQ(LinesIn(log_.str()), static_cast<size_t>(spoiled));
}

// A newer version of the game may keep more in the same files: every key,
// group, translation and comment the game does not know stays when it writes.
TEST_F(GameFilesTest, WhatTheGameDoesNotKnowStaysInTheFileItWrites) {
  const struct {
    const char* Name;
    fs::path Path;
    const char* Group;
    std::function<void(KeyFileGameFiles&)> Write;
  } cases[] = {
      {"settings", SettingsPath(), "[settings]\n",
       [](KeyFileGameFiles& f) {
         GameSettings s;
         s.Sound = false;
         f.SaveSettings(s);
       }},
      {"statistics", StatisticsPath(), "[matches]\n",
       [](KeyFileGameFiles& f) { f.ChangeStatistics(AddDeal); }},
      {"saved match", SavePath(), "[match]\n",
       [](KeyFileGameFiles& f) { f.SaveMatch(SampleSave(false)); }},
  };
  {
    KeyFileGameFiles files = Files();
    files.SaveSettings(GameSettings{});
    files.ChangeStatistics(SetTo(SampleStatistics()));
    files.SaveMatch(SampleSave(true));
  }
  const std::string known[] = {"later_key=7\n", "later_key[de]=sieben\n",
                               "# Written by a later version\n", "[later]\nthing=1;2;\n"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string text = ReadAll(c.Path);
    WriteAll(c.Path,
             Replace(text, c.Group, c.Group + known[0] + known[1]) + "\n" + known[2] + known[3]);
    KeyFileGameFiles files = Files();
    c.Write(files);
    const std::string written = ReadAll(c.Path);
    EXPECT_NE(written, text);
    for (const std::string& k : known) EXPECT_NE(written.find(k), std::string::npos) << written;
  }
  KeyFileGameFiles files = Files();
  EXPECT_FALSE(files.LoadSettings().Sound);
  EXPECT_EQ(files.LoadStatistics().Deals[0].Played, SampleStatistics().Deals[0].Played + 1);
  EXPECT_EQ(files.LoadSavedMatch(), SampleSave(false));  // the deck, not kept, is gone
  EXPECT_EQ(log_.str(), "");
}

// settings.ini as a link into a folder of dotfiles: the game writes through
// the link, which stays, whether it saves the settings or writes back the
// good values of a file bad in part.
TEST_F(GameFilesTest, ALinkedSettingsFileIsWrittenThroughItsLink) {
  const fs::path dotfiles = dir_ / "dotfiles";
  KeyFileGameFiles(dotfiles.string(), Data(), log_).SaveSettings(GameSettings{});
  fs::create_directories(Config());
  fs::create_symlink("../dotfiles/settings.ini", SettingsPath());
  GameSettings french;
  french.Deck = "Roya2";
  Files().SaveSettings(french);
  EXPECT_TRUE(fs::is_symlink(SettingsPath()));
  EXPECT_EQ(fs::read_symlink(SettingsPath()), "../dotfiles/settings.ini");
  EXPECT_NE(ReadAll(dotfiles / "settings.ini").find("deck=Roya2"), std::string::npos);
  EXPECT_EQ(Files().LoadSettings().Deck, "Roya2");

  WriteAll(dotfiles / "settings.ini",
           Replace(ReadAll(dotfiles / "settings.ini"), "sound=true", "sound=loud"));
  EXPECT_EQ(Files().LoadSettings(), french);
  EXPECT_TRUE(fs::is_symlink(SettingsPath()));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SettingsPath().string() + ".bad")));
  EXPECT_NE(ReadAll(SettingsPath().string() + ".bad").find("sound=loud"), std::string::npos);
  EXPECT_NE(ReadAll(dotfiles / "settings.ini").find("sound=true"), std::string::npos);
  EXPECT_EQ(LinesIn(log_.str()), 1u) << log_.str();
}

// A count that has reached the most the file holds stays there as play goes
// on, and the file the game wrote is read back without complaint.
TEST_F(GameFilesTest, CountsAtTheirMostStayThereAndTheFileStaysReadable) {
  Statistics full;
  full.MatchesPlayed = full.MatchesWon = kMaxStatisticsCount;
  full.CurrentRun = full.LongestRun = kMaxStatisticsCount;
  full.HasFinalTotals = true;
  full.BestTotal = full.WorstTotal = 3;
  full.Deals[0] = {kMaxStatisticsCount, kMaxStatisticsCount, 0, 0};
  Files().ChangeStatistics(SetTo(full));
  Files().ChangeStatistics([](Statistics& s) {
    AddDeal(s);
    RecordMatchEnd(s, 9, true);
    RecordMatchGivenUp(s);
  });
  EXPECT_EQ(Files().LoadStatistics(), full);
  EXPECT_EQ(log_.str(), "");
}

// A folder that cannot be written (here a file stands where the folder should
// be): the writes fail, one line names what is in the way, and nothing throws.
TEST_F(GameFilesTest, AFolderThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
  WriteAll(dir_ / "config", "not a folder");
  KeyFileGameFiles files = Files();
  files.SaveSettings(GameSettings{});
  files.SaveSettings(GameSettings{});
  EXPECT_EQ(files.LoadSettings().Deck, "Royal");
  const std::string log = log_.str();
  EXPECT_EQ(LinesIn(log), 1u) << log;
  EXPECT_NE(log.find("cannot write " + SettingsPath().string() + " (" + Config() +
                     " is a file, not a folder: move it away)"),
            std::string::npos)
      << log;
}

// Two copies of the game on the same files, each having read the statistics
// at its start and adding its deals in turn: every deal counts. The first one
// started holds the saved match; once it has gone, the next copy holds it.
TEST_F(GameFilesTest, TwoCopiesAddEachTheirDealsAndOneAtATimeHoldsTheMatch) {
  std::optional<KeyFileGameFiles> first = Files();
  KeyFileGameFiles second = Files();
  EXPECT_TRUE(first->HoldMatch());
  EXPECT_FALSE(second.HoldMatch());
  EXPECT_TRUE(first->HoldMatch());  // the answer stands
  first->LoadStatistics();
  second.LoadStatistics();
  for (int deal = 0; deal < 2; ++deal)
    for (KeyFileGameFiles* copy : {&*first, &second}) copy->ChangeStatistics(AddDeal);
  EXPECT_EQ(second.LoadStatistics().Deals[0].Played, 4);
  EXPECT_FALSE(Files().HoldMatch());
  first.reset();
  EXPECT_TRUE(Files().HoldMatch());
  EXPECT_EQ(log_.str(), "");
}

// Copies that add their deals at the same moment, in processes of their own:
// none is lost.
TEST_F(GameFilesTest, CopiesWritingAtOnceLoseNoDeal) {
  constexpr int kCopies = 3, kDeals = 40;
  std::vector<pid_t> copies;
  for (int i = 0; i < kCopies; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::ostringstream quiet;
      KeyFileGameFiles files(Config(), Data(), quiet);
      for (int d = 0; d < kDeals; ++d) files.ChangeStatistics(AddDeal);
      _exit(quiet.str().empty() ? 0 : 1);
    }
    copies.push_back(child);
  }
  for (const pid_t child : copies) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_EQ(Files().LoadStatistics().Deals[0].Played, kCopies * kDeals);
}

// A writer that rewrites the file in a loop is killed at random moments; every
// time, the file is the old text or the new one, whole.
TEST_F(GameFilesTest, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
  const std::string path = (dir_ / "settings.ini").string();
  // Large enough that a write takes a while; each text is uniform so a mix shows.
  const std::string texts[2] = {std::string(256 * 1024, 'a'), std::string(192 * 1024, 'b')};
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, texts[0], error)) << error;
  std::mt19937 rng(16);
  int seenNew = 0;
  for (int i = 0; i < 200; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string e;
      for (int k = 1;; ++k) WriteFileAtomically(path, texts[k % 2], e);
    }
    usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 3000)(rng)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string now = ReadAll(path);
    ASSERT_TRUE(now == texts[0] || now == texts[1])
        << "iteration " << i << ": " << now.size() << " bytes";
    if (now == texts[1]) ++seenNew;
  }
  RecordProperty("new_text_seen", seenNew);
}

}  // namespace
}  // namespace zandivar
