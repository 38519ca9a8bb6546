#include "launcher/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zandivar {
namespace {

CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "zandivar");
  return ParseCommandLine(args, "1.2.3");
}

TEST(CommandLineTest, OptionsGiveTheOverridesForTheRun) {
  struct Case {
    std::vector<std::string> Args;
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
    EXPECT_EQ(got.Overrides.FrenchDeck, c.FrenchDeck) << name;
    EXPECT_EQ(got.Overrides.Slow, c.Slow) << name;
    EXPECT_EQ(got.Overrides.Windowed, c.Windowed) << name;
    EXPECT_EQ(got.Overrides.Play, c.Play) << name;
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

TEST(CommandLineTest, BadArgumentsGiveTheUsageOnStandardErrorWithStatusTwo) {
  struct Case {
    std::vector<std::string> Args;
    const char* Problem;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"}, {{"--deck=spanish"}, "spanish"},
      {{"--deck"}, "--deck"},   {{"--windowed", "--fullscreen"}, "exclude"},
      {{"stray"}, "stray"},
  };
  for (const Case& c : cases) {
    const CommandLine got = Parse(c.Args);
    const std::string name = testing::PrintToString(c.Args);
    EXPECT_EQ(got.ExitStatus, 2) << name;
    EXPECT_EQ(got.StandardOutput, "") << name;
    EXPECT_EQ(got.StandardError.rfind("zandivar: ", 0), 0u) << name;
    EXPECT_NE(got.StandardError.find(c.Problem), std::string::npos) << got.StandardError;
    EXPECT_NE(got.StandardError.find("Usage:"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace zandivar
