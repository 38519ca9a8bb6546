// The simulator's transcripts of a few whole seeded matches, byte for byte as
// recorded in tests/reference (scripts/record-transcripts records them again,
// only when a change is meant to alter play).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the simulator through the shell and returns its standard output. If it cannot be started
// the result is empty, which never equals a recording, since the test first requires that to be
// non-empty.
std::string SimOutput(int seed, int matches) {
  const std::string command = std::string(ZANDIVAR_BINARY_DIR) + "/zandivar-sim --seed " +
                              std::to_string(seed) + " --matches " + std::to_string(matches);
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[65536];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// Binary mode keeps each byte as stored; a file that cannot be opened reads as empty.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ReferenceTranscripts, SeededMatchesPlayAsRecorded) {
  // The file name carries only the seed, so the match count here must be the one used for the
  // recording.
  const struct { int Seed, Matches; } runs[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}};
  for (const auto& run : runs) {
    const std::string path = std::string(ZANDIVAR_SOURCE_DIR) + "/tests/reference/seed-" +
                             std::to_string(run.Seed) + ".jsonl";
    const std::string recorded = FileText(path);
    ASSERT_FALSE(recorded.empty()) << path;
    const std::string played = SimOutput(run.Seed, run.Matches);
    if (played == recorded) continue;
    size_t line = 1, at = 0;
    while (at < played.size() && at < recorded.size() && played[at] == recorded[at])
      line += played[at++] == '\n';
    ADD_FAILURE() << "seed " << run.Seed << " differs from " << path << " first on line " << line;
  }
}

}  // namespace
