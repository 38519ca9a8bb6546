// The text of every failure the player can meet at start, as the message box
// shows it: what went wrong, the file or folder named once, and the advice
// that fits the cause.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/start_failure.h"
#include "platform/error_text.h"
#include "platform/headless/headless_platform.h"
#include "resources/unpack_resources.h"
#include "support/assets_fixture.h"
#include "support/pak_test_archives.h"

namespace zandivar {
namespace {

using namespace pak_test;

// The start-up's text for what the unpacking threw.
std::string StartText(const Game& g) {
  ResourceUnpacker unpacker(g.AppPath);
  try {
    // A failure leaves Unpack as an exception. A normal return falls through to "(no failure)",
    // which matches no expected text and so fails the case.
    unpacker.Unpack("Royal");
  } catch (const UnpackError& e) {
    return StartFailureText(e.what(), e.remedy());
  }
  return "(no failure)";
}

// The platform's text for a picture that cannot be loaded.
std::string PictureText(const std::string& path) {
  // A new platform for each call means that entry 0 of its messages belongs to this picture. The
  // ProgramExit is swallowed because the text is read from that list afterwards.
  HeadlessPlatform sys;
  std::unique_ptr<Surface> s;
  try {
    sys.CreateSurfaceFromFile(s, path);
  } catch (const ProgramExit&) {
  }
  return sys.Messages().empty() ? "(no message)" : sys.Messages()[0].Text;
}

// g is built from sys, so sys must stay declared before it. The constructor body runs once all
// members exist, so app already has its path.
class FailureText : public ::testing::Test {
 protected:
  FailureText() { g.AppPath = app.Path(); }
  std::string Pak() const { return app.Path() + kPakFileName; }

  TempFolder app;
  HeadlessPlatform sys;
  Game g{sys};
};

const std::string kStart = "Zandivar could not start.\r\n\r\n";
const std::string kReinstall =
    "\r\n\r\nThe game files are damaged or incomplete: reinstall the game.";

// The first three cases share one archive path and depend on their order: absent, then not an
// archive, then damaged. Each text is captured as its case is pushed, so later changes on disk do
// not alter it.
TEST_F(FailureText, EachCauseIsSaidOnceWithItsOwnAdvice) {
  struct Case {
    const char* Cause;
    std::string Text;
    std::string Expected;
    std::string Path;  // named exactly once
  };
  std::vector<Case> cases;

  cases.push_back({"missing archive", StartText(g),
                   kStart + "The game's resource file " + Pak() + " is missing." + kReinstall,
                   Pak()});

  WriteBytes(Pak(), Bytes("ZACK and more bytes than a header"));
  cases.push_back(
      {"not an archive", StartText(g),
       kStart + "The game's resource file " + Pak() + " is not a resource archive." + kReinstall,
       Pak()});

  std::vector<Member> members = WithChecksums({{"Xounds_CARD_FLIP.WAV", Bytes("RIFF")}});
  // The flip must follow WithChecksums, which saw the good bytes. It turns 'I' (0x49) into 'H'
  // (0x48): RIFF becomes RHFF at the same length, so the size gives nothing away.
  members[0].Plain[1] ^= 1;
  WriteBytes(Pak(), BuildArchive(members));
  cases.push_back({"damaged member", StartText(g),
                   kStart + "The game's resource file " + Pak() +
                       " is damaged: its member \"Xounds_CARD_FLIP.WAV\" does not match its "
                       "checksum." +
                       kReinstall,
                   Pak()});

  const char* home = std::getenv("HOME");
  // The values are copied because pointers from getenv may go stale once the environment changes.
  // Later, home and xdg only tell whether the variable was set.
  const std::string savedHome = home ? home : "";
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const std::string savedXdg = xdg ? xdg : "";
  ::unsetenv("HOME");
  ::unsetenv("XDG_CACHE_HOME");
  std::string noFolder;
  try {
    // False says that the program folder cannot be written; its real permissions are not touched.
    // Without a throw noFolder stays empty and the comparison fails.
    ResourceFolderFor(app.Path(), false);
  } catch (const UnpackError& e) {
    noFolder = StartFailureText(e.what(), e.remedy());
  }
  if (home) ::setenv("HOME", savedHome.c_str(), 1);
  if (xdg) ::setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1);
  cases.push_back({"no writable folder", noFolder,
                   kStart + "The game's folder " + app.Path() +
                       " is read-only, and without HOME or XDG_CACHE_HOME there is no cache "
                       "folder to unpack the game's files in.\r\n\r\nSet XDG_CACHE_HOME to a "
                       "folder you may write to, or make the game's folder writable, then start "
                       "the game again.",
                   app.Path()});

  // No disk is filled: the error code is passed in directly and F serves as the path. The
  // once-only search is case-sensitive, and the text has no other capital F.
  cases.push_back({"disk full",
                   StartFailureText("The file F cannot be written (No space left on device).",
                                    RemedyForWriteError(ENOSPC)),
                   kStart +
                       "The file F cannot be written (No space left on device).\r\n\r\nThe disk "
                       "is full: free some space, then start the game again.",
                   "F"});

  const std::string missing = app.Path() + "res/Royal/KS.BMP";
  cases.push_back({"missing picture", PictureText(missing),
                   "Error in function CreateSurfaceFromFile() \r\nError Number: 53\r\nThe picture "
                   "file " +
                       missing + " cannot be used: it is missing or cannot be opened." + kReinstall,
                   missing});
  const std::string bad = app.Path() + "bad.bmp";
  WriteBytes(bad, Bytes("BM but not a bitmap at all, only words"));
  // An empty Expected skips the exact comparison, leaving the path count and the punctuation
  // checks.
  cases.push_back({"bad picture", PictureText(bad), "", bad});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.Cause);
    if (!c.Expected.empty()) {
      EXPECT_EQ(c.Text, c.Expected);
    }
    const size_t first = c.Text.find(c.Path);
    EXPECT_NE(first, std::string::npos) << c.Text;
    // If the path was not found, first + 1 wraps from npos to 0 and this search finds nothing
    // either, so only the check above fails.
    EXPECT_EQ(c.Text.find(c.Path, first + 1), std::string::npos) << "named twice: " << c.Text;
    // Marks of badly joined pieces, such as a full stop added to a sentence that already had one.
    // The whole text is searched, paths included.
    for (const char* wrong : {": is", ".).", "..", ". .", ":."})
      EXPECT_EQ(c.Text.find(wrong), std::string::npos) << wrong << " in " << c.Text;
  }
}

}  // namespace
}  // namespace zandivar
