/*
 * Feeds argument lists to the command line parser and checks the CommandLine it returns: the
 * settings overridden for the run, the exit status and the text meant for each output stream.
 * Because the parser hands its texts back as strings, nothing has to be captured from the real
 * streams. Most tests walk a table of cases, and the arguments are printed with a failure to tell
 * which case it was.
 */
#include "launcher/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/translation.h"

namespace zandivar {
namespace {

// Puts the program name in front, where argv[0] would be, so the cases list only real arguments.
// The fixed version is the one the --version test expects back.
CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "zandivar");
  return ParseCommandLine(args, "1.2.3");
}

// What the command line gave for one setting; nothing when it was not given.
template <typename T>
std::optional<T> Given(const StartOverrides& o, const char* name, T GameSettings::*field) {
  // Values has a field for every setting, given or not, so only the list of names can tell a
  // windowed=false that was asked for from one left alone. The name is the setting's key, such as
  // slow_animation for --slow.
  if (std::find(o.Given.begin(), o.Given.end(), name) == o.Given.end()) return std::nullopt;
  return o.Values.*field;
}

TEST(CommandLineTest, OptionsGiveTheOverridesForTheRun) {
  struct Case {
    std::vector<std::string> Args;
    // An empty optional demands that the setting was not given at all, which differs from false:
    // --fullscreen must give windowed as false.
    std::optional<bool> FrenchDeck, Slow, Windowed;
    bool Play;
  };
  const Case cases[] = {
      {{}, {}, {}, {}, false},
      {{"--deck=french"}, true, {}, {}, false},
      {{"--deck", "standard"}, false, {}, {}, false},
      {{"--slow", "--windowed"}, {}, true, true, false},
      {{"--fullscreen", "--play"}, {}, {}, false, true},
      {{"--play", "--deck=french", "--slow"}, true, true, {}, true},
  };
  for (const Case& c : cases) {
    const CommandLine got = Parse(c.Args);
    const std::string name = testing::PrintToString(c.Args);
    EXPECT_FALSE(got.ExitStatus) << name;
    const std::optional<std::string> deck = Given(got.Overrides, "deck", &GameSettings::Deck);
    // Turns the stored deck name into "is it the French one", keeping "not given" apart from the
    // standard deck's false.
    EXPECT_EQ(deck ? std::optional(*deck == "Roya2") : std::nullopt, c.FrenchDeck) << name;
    EXPECT_EQ(Given(got.Overrides, "slow_animation", &GameSettings::SlowAnimation), c.Slow) << name;
    EXPECT_EQ(Given(got.Overrides, "windowed", &GameSettings::Windowed), c.Windowed) << name;
    EXPECT_EQ(got.Overrides.Play, c.Play) << name;
  }
  for (const char* word : {"classic", "expert"}) {
    const CommandLine got = Parse({std::string("--opponents=") + word});
    EXPECT_EQ(Given(got.Overrides, "opponents", &GameSettings::Opponents), word);
  }
}

TEST(CommandLineTest, HelpAndVersionGoToStandardOutputWithStatusZero) {
  for (const char* help : {"--help", "-h"}) {
    const CommandLine got = Parse({"--slow", help});
    EXPECT_EQ(got.ExitStatus, 0);
    EXPECT_NE(got.StandardOutput.find("--deck=standard|french"), std::string::npos);
    EXPECT_NE(got.StandardOutput.find("--play"), std::string::npos);
    EXPECT_EQ(got.StandardError, "");
  }
  const CommandLine version = Parse({"--version"});
  EXPECT_EQ(version.ExitStatus, 0);
  EXPECT_EQ(version.StandardOutput, "zandivar 1.2.3\n");
}

// --help shows every text of ours through the translator: the options'
// help, the summary and the description.
TEST(CommandLineTest, HelpIsShownInThePlayersLanguage) {
  static const Translator shout{
      [](const char* text) {
        // Static, because the translator returns a bare pointer and the text must outlive the
        // call.
        static std::map<std::string, std::string> said;
        std::string& upper = said[text];
        for (const char* c = text; *c; ++c) upper += static_cast<char>(std::toupper(*c));
        return upper.c_str();
      },
      [](const char* singular, const char*, unsigned long) { return singular; }};
  SetTranslator(&shout);
  const std::string help = Parse({"--help"}).StandardOutput;
  // The translator is shared by the whole process, so leaving it set would carry over into later
  // tests.
  SetTranslator(nullptr);
  for (const char* text : {"SHOW THIS HELP AND EXIT", "PLAY IN A WINDOW",
                           "A TRICK-TAKING CARD GAME", "LANGUAGE, LC_ALL, LC_MESSAGES OR LANG"})
    EXPECT_NE(help.find(text), std::string::npos) << text << " in\n" << help;
}

TEST(CommandLineTest, BadArgumentsGiveTheUsageOnStandardErrorWithStatusTwo) {
  struct Case {
    std::vector<std::string> Args;
    const char* Problem;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--deck=spanish"}, "spanish"},
      {{"--opponents=grand"}, "grand"},
      {{"--deck"}, "--deck"},
      {{"--windowed", "--fullscreen"}, "exclude"},
      {{"stray"}, "stray"},
  };
  for (const Case& c : cases) {
    const CommandLine got = Parse(c.Args);
    const std::string name = testing::PrintToString(c.Args);
    EXPECT_EQ(got.ExitStatus, 2) << name;
    EXPECT_EQ(got.StandardOutput, "") << name;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(got.StandardError.rfind("zandivar: ", 0), 0u) << name;
    EXPECT_NE(got.StandardError.find(c.Problem), std::string::npos) << got.StandardError;
    EXPECT_NE(got.StandardError.find("Usage:"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace zandivar
