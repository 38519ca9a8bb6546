#include "flow/state_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/state_names.h"

namespace zandivar {
namespace {

// Every state appears once, and every state a row may switch to has a row of
// its own, so a new state cannot be reached without being stepped.
TEST(StateTableTest, RowsAreDistinctAndTransitionsLeadToRows) {
  std::set<std::string> names;
  for (const StateRow& row : StateTable()) {
    EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
    EXPECT_EQ(FindState(row.Name), &row);
    for (const char* next : row.Next) {
      if (next) {
        EXPECT_NE(FindState(next), nullptr) << row.Name << " -> " << next;
      }
    }
  }
  EXPECT_EQ(names.size(), 15u);
  EXPECT_EQ(FindState("NO SUCH STATE"), nullptr);
}

// Only the score page waits without a step; the interrupting states resume.
TEST(StateTableTest, WaitingAndResumingStates) {
  for (const StateRow& row : StateTable()) {
    EXPECT_EQ(row.Step == nullptr, std::string(row.Name) == kStateEndOfMatch) << row.Name;
    const bool interrupts =
        std::string(row.Name) == kStatePaused || std::string(row.Name) == kStateSpreadHand;
    EXPECT_EQ(row.Resumes, interrupts) << row.Name;
  }
  EXPECT_TRUE(FindState(kStateDealingCards)->MayGoTo(kStateAnnounceContract));
  EXPECT_FALSE(FindState(kStateNormalPlay)->MayGoTo(kStateEndOfMatch));
}

}  // namespace
}  // namespace zandivar
