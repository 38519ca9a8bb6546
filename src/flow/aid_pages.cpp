/*
 * Opens, closes and draws the two pages from this frame's keys and clicks, with KeysPanelShown and
 * ScoresShown in the game state as the only memory of which is open.
 */
#include "flow/aid_pages.h"

#include "flow/play_aids.h"
#include "flow/shown_frame.h"
#include "flow/update_frame.h"
#include "platform/platform.h"
#include "state/state_names.h"
#include "table/aid_hits.h"

namespace zandivar {
namespace {

bool AnyKeyAtAll(const Game& g) {
  for (size_t k = 1; k < g.Input.Presses.size(); ++k)
    if (KeyPressed(g, static_cast<uint8_t>(k))) return true;
  return false;
}

void DrawPage(Game& g) {
  if (!g.DrawingEnabled) return;
  WaitForDisplay(g);
  PresentShownFrame(g);
}

// The page is gone: a pause under way shows its frame again.
void ClosePage(Game& g) {
  g.KeysPanelShown = false;
  g.ScoresShown = false;
  g.PausedFrameShown = false;
}

}  // namespace

bool ShowAidPages(Game& g) {
  if (g.KeysPanelShown) {
    if (AnyKeyAtAll(g)) {
      ClosePage(g);
      // Returning true without drawing ends the frame here, so the closing key does nothing else.
      return true;  // the key only closes the panel
    }
  } else if (KeyPressed(g, kKeyF1)) {
    // Tested before the scores, so F1 also works over them; ScoresShown then stays set, and
    // ClosePage later clears both.
    g.KeysPanelShown = true;
  } else if (g.ScoresShown) {
    if (KeyPressed(g, kKeyTab) || LeftPressed(g)) {
      ClosePage(g);
      g.SwallowLeft = g.LeftSeen;
      return true;
    }
  } else if (g.GameState != kStateEndOfMatch &&
             (KeyPressed(g, kKeyTab) ||
              (LeftPressed(g) && ScoresTabAt(g.Input.MouseX, g.Input.MouseY)))) {
    g.ScoresShown = true;
    g.SwallowLeft = g.LeftSeen;
  }
  if (!g.KeysPanelShown && !g.ScoresShown) return false;
  DrawPage(g);
  return true;
}

}  // namespace zandivar
