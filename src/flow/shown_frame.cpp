/*
 * Composes the picture of the current state and presents it between BeginFrame and PresentFrame.
 * Later drawing covers earlier, so the order of calls decides what lies on top.
 */
#include "flow/shown_frame.h"

#include "flow/play_aids.h"
#include "flow/status_text.h"
#include "platform/platform.h"
#include "table/aid_drawing.h"
#include "table/draw_table.h"
#include "table/frame_output.h"

namespace zandivar {

void DrawTableScene(Game& g) {
  DrawBackground(g);
  DrawScorePageTab(g);
  if (g.ShowHints) g.Status = StatusLineText(g);
  DrawTable(g);
  DrawAidsOverTable(g);
}

void DrawShownFrame(Game& g) {
  if (g.ScoresShown) {
    DrawRunningScores(g);
  } else {
    DrawTableScene(g);
    if (g.GamePaused && g.ShowHints) DrawPauseSign(g);
    if (g.KeysPanelShown) DrawKeysPanel(g);
  }
  DrawCursor(g);
}

void PresentShownFrame(Game& g) {
  BeginFrame(g);
  DrawShownFrame(g);
  PresentFrame(g);
}

void ShowPausedFrame(Game& g) {
  // Whatever changes the picture during a pause has to clear PausedFrameShown, as HandleAidKeys
  // does for its notice, or the change stays unseen.
  if (!g.DrawingEnabled || g.PausedFrameShown) return;
  PresentShownFrame(g);
  g.PausedFrameShown = true;
}

}  // namespace zandivar
