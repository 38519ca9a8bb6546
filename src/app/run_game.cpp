#include "app/run_game.h"

#include "app/main_loop.h"
#include "app/unpack_resources.h"
#include "flow/deal_setup.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "state/game_state.h"
#include "table/load_assets.h"

namespace zandivar {

void RunGame(Game& g, const std::function<void()>& closeOptionsDialog,
             const std::function<void(Game&)>& setUpFirstDeal) {
  Platform& sys = *g.Sys;
  sys.RandomizeFromClock();
  InitGameState(g);
  if (closeOptionsDialog) closeOptionsDialog();
  sys.SetRenderScale(g.RenderScale);
  // The pictures may decode meanwhile: opening the window waits on the display.
  sys.DecodeAhead(PictureFiles(g));
  sys.DirectX(g.FullScreen, g.UseVideoMemory);
  sys.GiveMeInput();
  sys.KeyBoard();
  sys.Mouse();
  sys.OpenSound();
  sys.SetSoundMuted(!g.SoundOn);
  LoadSounds(g);
  LoadImages(g);
  sys.KeepDecodedPicture("", nullptr);  // in case no load asked for it
  sys.DecodeAhead({});
  sys.ResetClipRect();
  if (setUpFirstDeal)
    setUpFirstDeal(g);
  else
    SetUpDeal(g);
  const bool GameRunning = true;
  sys.SetSystemCursor(false);
  if (g.Background) ClippedBlit(*g.Background, sys.BackBuffer(), EmptyRect, 0, 0, 0);
  MainLoop loop(g);
  // Everything is in memory now: the unpacked files go once the first frame
  // is on the screen, in the time the next step waits for anyway.
  loop.Pass();
  RemoveUnpackedResources(g);
  while (GameRunning) loop.Pass();
}

}  // namespace zandivar
