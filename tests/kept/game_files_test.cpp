#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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
  // Every file under the folder, by its name below it.
  std::vector<std::string> Left() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      if (e.is_regular_file()) names.push_back(fs::relative(e.path(), dir_).string());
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
  s.HumanContractUsed = {false, true, false, false, false, false};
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
    files.SaveStatistics(stats);
    files.SaveMatch(SampleSave(withDeck));
    EXPECT_EQ(files.LoadSettings().Deck, "Roya2");
    EXPECT_TRUE(files.LoadSettings().Windowed);
    EXPECT_FALSE(files.LoadSettings().SlowAnimation);
    EXPECT_FALSE(files.LoadSettings().Sound);
    EXPECT_TRUE(files.LoadSettings().ShowHints);
    EXPECT_EQ(files.LoadSettings().Window.Width, 1000);
    EXPECT_EQ(files.LoadStatistics(), stats);
    EXPECT_EQ(files.LoadSavedMatch(), SampleSave(withDeck));
  }
  EXPECT_EQ(Left(), (std::vector<std::string>{"config/settings.ini", "data/saved-match.ini",
                                              "data/statistics.ini"}));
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
  Files().SaveStatistics(classic);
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
  EXPECT_EQ(Left(), std::vector<std::string>{"config/settings.ini"});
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
  // What the spoiled file still gives (the defaults for what is bad).
  std::function<void(KeyFileGameFiles&)> Check;
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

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
  EXPECT_EQ(f.LoadSettings().Deck, "Royal");
  EXPECT_FALSE(f.LoadSettings().Windowed);
  EXPECT_FALSE(f.LoadSettings().Window.Known);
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
    {"settings of another version", Which::Settings, WrongVersion, DefaultSettings},
    {"settings with an unknown deck and a tiny window", Which::Settings,
     [](const std::string& t) {
       return Replace(Replace(t, "deck=Roya2", "deck=Tarot"), "width=1000", "width=3");
     },
     [](KeyFileGameFiles& f) {
       const GameSettings s = f.LoadSettings();
       EXPECT_EQ(s.Deck, "Royal");
       EXPECT_FALSE(s.Window.Known);
       EXPECT_TRUE(s.Windowed);  // the good value stays
     }},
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
       EXPECT_EQ(s.Deals[0].Played, 1);  // the deals agree and stay
     }},
    {"statistics with more Expert matches played than counted", Which::Statistics,
     [](const std::string& t) {
       return Replace(t, "[expert_matches]\nplayed=1", "[expert_matches]\nplayed=4");
     },
     [](KeyFileGameFiles& f) {
       const Statistics s = f.LoadStatistics();
       EXPECT_EQ(s.Expert.MatchesPlayed, 0);
       EXPECT_EQ(s.Expert.Deals[1].Played, 1);  // Expert's deals agree and stay
       EXPECT_EQ(s.MatchesPlayed, 3);           // and so does the Classic record
     }},
    {"empty save", Which::Save, Empty, NoSave},
    {"truncated save", Which::Save, Truncated, NoSave},
    {"binary save", Which::Save, Binary, NoSave},
    {"save of another version", Which::Save, WrongVersion, NoSave},
    {"save in deal 13", Which::Save,
     [](const std::string& t) { return Replace(t, "deal=4", "deal=13"); }, NoSave},
    {"save whose totals disagree with its rows", Which::Save,
     [](const std::string& t) { return Replace(t, "totals=0;0;0;", "totals=5;-5;0;"); }, NoSave},
    {"save with an opponent the game does not know", Which::Save,
     [](const std::string& t) { return Replace(t, "opponent_a=Mia ", "opponent_a=Zed"); }, NoSave},
    {"save against opponents of no strength the game knows", Which::Save,
     [](const std::string& t) { return Replace(t, "strength=expert", "strength=grand"); }, NoSave},
    {"save whose random state is cut short", Which::Save,
     [](const std::string& t) { return t.substr(0, t.size() - 40) + "\n"; }, NoSave},
    {"save with a card twice in its deck", Which::Save,
     [](const std::string& t) { return Replace(t, "deck=0;7;", "deck=7;7;"); }, NoSave},
};

class BadFile : public GameFilesTest, public testing::WithParamInterface<BadCase> {};

// A spoiled file gives the defaults for what is bad, says so in one line, and
// is kept beside as <name>.bad, byte for byte; the next write makes a good one.
TEST_P(BadFile, GivesTheDefaultsForWhatIsBadAndIsKeptAside) {
  const BadCase& c = GetParam();
  GameSettings settings;
  settings.Deck = "Roya2";
  settings.Windowed = true;
  settings.Window = {true, 40, 30, 1000, 700};
  {
    KeyFileGameFiles files = Files();
    files.SaveSettings(settings);
    files.SaveStatistics(SampleStatistics());
    files.SaveMatch(SampleSave(true));
  }
  const fs::path path = c.File == Which::Settings     ? fs::path(Config()) / "settings.ini"
                        : c.File == Which::Statistics ? fs::path(Data()) / "statistics.ini"
                                                      : fs::path(Data()) / "saved-match.ini";
  const std::string spoiled = c.Spoil(ReadAll(path));
  WriteAll(path, spoiled);

  KeyFileGameFiles files = Files();
  c.Check(files);
  const std::string log = log_.str();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find(path.string()), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(ReadAll(path.string() + ".bad"), spoiled);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFile, testing::ValuesIn(kBadCases),
                         [](const testing::TestParamInfo<BadCase>& p) {
                           std::string name;
                           for (const char* c = p.param.Name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// A folder that cannot be written (here a file stands where the folder should
// be): the writes fail, one line says so, and nothing throws.
TEST_F(GameFilesTest, AFolderThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
  WriteAll(dir_ / "config", "not a folder");
  KeyFileGameFiles files = Files();
  files.SaveSettings(GameSettings{});
  files.SaveSettings(GameSettings{});
  EXPECT_EQ(files.LoadSettings().Deck, "Royal");
  const std::string log = log_.str();
  size_t told = 0;
  for (size_t at = log.find("cannot write"); at != std::string::npos;
       at = log.find("cannot write", at + 1))
    ++told;
  EXPECT_EQ(told, 1u) << log;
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
