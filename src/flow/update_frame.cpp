#include "flow/update_frame.h"

#include "flow/aid_pages.h"
#include "flow/card_motion.h"
#include "flow/contract_exchange.h"
#include "flow/deal_setup.h"
#include "flow/exchange_discards.h"
#include "flow/game_states.h"
#include "flow/human_moves.h"
#include "flow/keyboard_play.h"
#include "flow/mouse_moves.h"
#include "flow/play_aids.h"
#include "flow/shown_frame.h"
#include "flow/state_table.h"
#include "platform/platform.h"
#include "state/state_names.h"
#include "table/draw_table.h"
#include "table/frame_output.h"
#include "table/quit_game.h"

namespace zandivar {
namespace {

// R sorts the hand only while the human, holding a full hand, is due to act
// and nothing moves.
bool SortAllowed(const Game& g) {
  const bool state = g.GameState == kStateSelectDiscard || g.GameState == kStateNormalPlay ||
                     g.GameState == kStateAnnounceContract;
  return state && g.HandCount0 == g.HandSize && g.ActivePlayer == 0 && !AnyCardMoving(g);
}

}  // namespace

void UpdateFrame(Game& g) {
  Platform& sys = *g.Sys;
  // 1. Input: one record for the whole frame.
  g.Input = sys.PollInput();

  // 2. Escape, or the game window closed.
  if (g.Input.KeyDown(kKeyEscape) || sys.CloseRequested()) QuitGame(g);

  // 3. P toggles the pause once per press.
  if (g.Input.KeyDown(kKeyP)) {
    if (!g.PauseKeyLatch) {
      g.GamePaused = !g.GamePaused;
      g.PauseKeyLatch = true;
    }
  } else {
    g.PauseKeyLatch = false;
  }

  // 4. R: sort the hand, once while the key stays down.
  if (!g.Input.KeyDown(kKeyR)) {
    g.SortKeyLatch = false;
  } else if (!g.SortKeyLatch && SortAllowed(g)) {
    for (int i = 0; i < g.HandSize; ++i) g.HandHuman[i].Selected = false;
    g.StateBeforeSort = g.GameState;
    g.GameState = kStateGatherHand;
    g.SortKeyLatch = true;
  }

  // The play aids; while a page is shown over the table the game waits.
  HandleAidKeys(g);
  if (ShowAidPages(g)) return;

  // 5-7. Keys and clicks become moves (keyboard_play.h, mouse_moves.h), made
  // at once, but for a card played: it starts after this frame's step and
  // table, as the game has always started it, and only the first one counts.
  // The left button that closed a page over the table does nothing while it
  // stays down.
  HumanMove play;
  auto make = [&](const HumanMove& move, bool rightClick) {
    if (move.Kind == MoveKind::None) return;
    if (move.Kind == MoveKind::PlayCard) {
      if (play.Kind == MoveKind::None) play = move;
      return;
    }
    ApplyHumanMove(g, move);
    // A right click's result, and a key's that stands for one, stays for
    // the exchange's pending action below.
    if (rightClick || move.Kind == MoveKind::UnselectDiscard ||
        move.Kind == MoveKind::ConfirmExchange)
      g.DiscardClickResult = move.Kind == MoveKind::UnselectDiscard ? move.Index : -1;
  };
  make(HandleKeyboardPlay(g), false);
  if (g.Input.Button(0) && !g.SwallowLeft)
    make(LeftClickMove(g, g.Input.MouseX, g.Input.MouseY), false);
  if (g.Input.Button(1)) make(RightClickMove(g, g.Input.MouseX, g.Input.MouseY), true);

  // 8. Paused: nothing is stepped or moved, and the screen keeps the paused frame.
  if (g.GamePaused) {
    ShowPausedFrame(g);
    return;
  }

  // 9-13. Wait for the display, one state step, then the table as it stands.
  WaitForDisplay(g);
  StepGameState(g);
  if (g.DrawingEnabled) {
    BeginFrame(g);
    DrawTableScene(g);
    // With the aids off, the last table frame is what a pause shows.
    g.PausedFrameShown = !g.ShowHints;
  }

  // 14. The human's pending action.
  if (g.GameState == kStateSelectDiscard) {
    if (g.DiscardClickResult > -1) ConfirmHumanDiscards(g);
  } else if (play.Kind == MoveKind::PlayCard) {
    ApplyHumanMove(g, play);
  }

  // 15-16. Cursor, present.
  if (g.DrawingEnabled) {
    DrawCursor(g);
    PresentFrame(g);
  }
}

bool GameWaits(const Game& g) {
  if (g.GamePaused || g.ScoresShown || g.KeysPanelShown) return true;
  if (AnyCardMoving(g)) return false;
  const StateRow* row = FindState(g.GameState);
  return row && row->Waits && row->Waits(g);
}

void WaitForDisplay(Game& g) {
  Platform& sys = *g.Sys;
  if (!sys.DisplayReady()) {
    // Minimised or hidden: wait for events until the window can be shown again.
    // Our surfaces live in memory and keep their pictures, so nothing is reloaded.
    while (!sys.DisplayReady()) {
      sys.ProcessMessages();
      if (sys.CloseRequested()) QuitGame(g);
      if (!sys.DisplayReady()) sys.WaitForWindowEvent();
    }
  }
  sys.ProcessMessages();
  if (sys.CloseRequested()) QuitGame(g);
}

}  // namespace zandivar
