/*
 * Checks, from a table of inputs and expected results, how a message is rewritten for display.
 */
#include "dialog/gtk/message_box.h"

#include <gtest/gtest.h>

namespace zandivar {
namespace {

TEST(MessageBoxText, PathsMayBreakAfterEachSeparatorAndLinesEndInLineFeeds) {
  const struct {
    const char* Text;
    const char* Shown;
  } cases[] = {
      {"Zandivar could not start.\r\n\r\nIt is missing.",
       "Zandivar could not start.\n\nIt is missing."},
      {"The file /a/bc.pak is missing.", "The file /\u200ba/\u200bbc.pak is missing."},
      {"no path here", "no path here"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageBoxText(c.Text), c.Shown) << c.Text;
}

}  // namespace
}  // namespace zandivar
