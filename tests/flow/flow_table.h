#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "flow/deal_setup.h"
#include "flow/game_states.h"
#include "flow/update_frame.h"
#include "state/state_names.h"
#include "support/match_fixture.h"

namespace zandivar {

// CardIndex of a card named like "AH", "10S", "2C", "KD".
inline int CardId(const char* name) {
  const size_t n = std::strlen(name);
  const std::string rank(name, n - 1);
  int r = 0;
  if (rank == "A")
    r = 0;
  else if (rank == "J")
    r = 10;
  else if (rank == "Q")
    r = 11;
  else if (rank == "K")
    r = 12;
  else
    r = std::stoi(rank) - 1;
  const char suits[] = "CDHS";
  return 4 * r + static_cast<int>(std::strchr(suits, name[n - 1]) - suits);
}

// A match fixture with helpers to put a deal where a test wants it.
struct FlowTable : ::testing::Test {
  MatchFixture m{11};
  Game& g = m.G;
  HeadlessPlatform& sys = m.Sys;

  // Starts deal `deal` of the match with FirstPlayer `first`.
  void Redeal(int deal, int first) {
    m.Checker.Restart();
    g.MatchOver = false;
    g.DealNumber = deal - 1;
    g.FirstDealDone = true;
    g.FirstPlayer = SeatAbove(first);  // the set-up steps it down by one
    SetUpDeal(g);
    ASSERT_EQ(g.FirstPlayer, first);
  }
  bool RunUntil(const std::function<bool(const Game&)>& done, int64_t frames = 20000) {
    return m.RunUntil(done, frames);
  }
  // Frames until the human is due in `state` with nothing moving.
  bool RunToHuman(const char* state) {
    return RunUntil([&](const Game& x) {
      return x.GameState == state && x.ActivePlayer == 0 && x.WaitingForHuman && !AnyCardMoving(x);
    });
  }
  bool RunToState(const char* state) {
    return RunUntil([&](const Game& x) { return x.GameState == state; });
  }
  // One frame with the mouse at (x, y) and the button down, then one with it up.
  void Click(int x, int y, int button = 0) {
    sys.SetCursor(x, y);
    sys.SetButton(button, true);
    m.Frame();
    sys.SetButton(button, false);
    m.Frame();
  }
  void PressKey(uint8_t key) {
    sys.SetKey(key, true);
    m.Frame();
    sys.SetKey(key, false);
    m.Frame();
  }
  void ExpectRulesKept() {
    for (const std::string& f : m.Checker.Failures()) ADD_FAILURE() << f;
  }
};

}  // namespace zandivar
