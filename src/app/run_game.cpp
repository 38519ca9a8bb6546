#include "app/run_game.h"

#include "app/unpack_resources.h"
#include "flow/deal_setup.h"
#include "flow/update_frame.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "state/game_state.h"
#include "table/load_assets.h"
#include "table/quit_game.h"

namespace zandivar {

void RunGame(Game& g, const std::function<void()>& closeOptionsDialog) {
  Platform& sys = *g.Sys;
  sys.RandomizeFromClock();
  InitGameState(g);
  if (closeOptionsDialog) closeOptionsDialog();
  sys.SetRenderScale(g.RenderScale);
  sys.DirectX(g.FullScreen, g.UseVideoMemory);
  sys.GiveMeInput();
  sys.KeyBoard();
  sys.Mouse();
  sys.OpenSound();
  LoadSounds(g);
  LoadImages(g);
  sys.ResetClipRect();
  SetUpDeal(g);
  const bool GameRunning = true;
  sys.SetSystemCursor(false);
  if (g.Background) ClippedBlit(*g.Background, sys.BackBuffer(), EmptyRect, 0, 0, 0);
  // Everything is in memory now: the unpacked files go.
  RemoveUnpackedResources(g);
  while (GameRunning) MainLoopPass(g);
}

void MainLoopPass(Game& g) {
  UpdateFrame(g);
  g.Sys->ProcessMessages();
  if (g.Sys->CloseRequested()) QuitGame(g);
}

}  // namespace zandivar
