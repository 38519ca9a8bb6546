/*
 * Runs the built simulator through a shell and judges it by its exit status and standard output
 * alone. One test compares two runs of the same seed and counts the events of a match; the other
 * passes unusable command lines. Both skip when the binary is absent.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

const std::string kSim = ZANDIVAR_BINARY_DIR "/zandivar-sim";

struct Result {
  int status = -1;
  std::string out;
};

// Standard error is dropped, so messages written there never reach out. The status stays -1 when
// the pipe cannot be opened or the command does not exit normally.
Result RunSim(const std::string& args) {
  Result r;
  FILE* p = popen((kSim + " " + args + " 2>/dev/null").c_str(), "r");
  if (!p) return r;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // The output is read to its end first: closing the pipe sooner could cut off a simulator still
  // writing.
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SimTool, WritesTheSameTranscriptForTheSameSeed) {
  if (!std::filesystem::exists(kSim)) GTEST_SKIP() << "zandivar-sim is not built";
  const Result a = RunSim("--seed 9 --matches 1");
  // The options are swapped, so their order must not matter either.
  const Result b = RunSim("--matches 1 --seed 9");
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(Count(a.out, "{\"event\":\"deal\","), 12);
  // 13 tricks of three cards make 39 plays a deal: 468 plays in 12 deals.
  EXPECT_EQ(Count(a.out, "{\"event\":\"play\","), 12 * 39);
  EXPECT_EQ(Count(a.out, "{\"event\":\"trick\","), 12 * 13);
  EXPECT_EQ(Count(a.out, "{\"event\":\"trump_turned\","), 3);
  EXPECT_EQ(Count(a.out, "\"named_by\":null"), 9);
  EXPECT_EQ(Count(a.out, "{\"event\":\"match_end\","), 1);
  EXPECT_EQ(Count(a.out, "\n"), Count(a.out, "{\"event\":"));  // one object per line
}

TEST(SimTool, InvalidArgumentsExitWithStatus2) {
  if (!std::filesystem::exists(kSim)) GTEST_SKIP() << "zandivar-sim is not built";
  for (const char* args :
       {"", "--seed 3", "--matches 2", "--seed x --matches 1", "--seed 3 --matches 0",
        "--seed 3 --matches 1 --fast", "--seed -1 --matches 1", "--seed 3 --matches",
        "--seed 3 --matches 1 --seats=classic,expert", "--seed 3 --matches 1 --seats=",
        "--seed 3 --matches 1 --seats=classic,expert,expert,expert",
        "--seed 3 --matches 1 --seats=Expert,classic,classic",
        "--study --seed 3 --matches 1 --seats=classic,classic,classic"}) {
    const Result r = RunSim(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
  }
}

}  // namespace
