#include "app/run_game.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/main_loop.h"
#include "flow/deal_setup.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "state/game_state.h"
#include "table/load_assets.h"

namespace zandivar {

void RunGame(Game& g, ScaledUnpacking& unpacking, const std::function<void()>& closeOptionsDialog,
             const std::function<void(Game&)>& setUpFirstDeal) {
  Platform& sys = *g.Sys;
  // Opening the window mostly waits on the display: meanwhile the members are
  // written, and then the pictures found on disk and decoded.
  unpacking.StartDecodingPictures();
  sys.RandomizeFromClock();
  // The expert seats' own streams start from the match's, which stays untouched.
  Random matchStream = sys.RandomSource();
  g.ExpertSeed = static_cast<uint64_t>(matchStream.Next() * 0x1p53);
  InitGameState(g);
  if (closeOptionsDialog) closeOptionsDialog();
  sys.SetRenderScale(g.RenderScale);
  sys.OpenDisplay(g.FullScreen);
  sys.GiveMeInput();
  sys.KeyBoard();
  sys.Mouse();
  sys.OpenSound();
  sys.SetSoundMuted(!g.SoundOn);
  unpacking.Finish();
  if (g.RenderScale != sys.RenderScale()) {
    // The archive of that scale was damaged: the next lower one was unpacked.
    sys.SetRenderScale(g.RenderScale);
    sys.DecodeAhead(PictureFiles(g));
  }
  LoadSounds(g);
  LoadImages(g);
  sys.KeepDecodedPicture("", nullptr);  // in case no load asked for it
  sys.DecodeAhead({});
  sys.ResetClipRect();
  if (setUpFirstDeal)
    setUpFirstDeal(g);
  else
    SetUpDeal(g);
  sys.SetSystemCursor(false);
  if (g.Background) ClippedBlit(*g.Background, sys.BackBuffer(), EmptyRect, 0, 0, 0);
  MainLoop loop(g);
  RenderScaleFollower follower(g, unpacking.Unpacker(), unpacking.Log());
  loop.FollowOutput(follower);
  // Everything is in memory now: the unpacked files go once the first frame
  // is on the screen, in the time the next step waits for anyway.
  loop.Pass();
  RemoveUnpackedResources(g, unpacking.Unpacker());
#ifdef __GLIBC__
  // The threads that wrote and decoded have ended, but their heaps still hold
  // what they freed: it goes back to the system.
  malloc_trim(0);
#endif
  for (;;) loop.Pass();
}

}  // namespace zandivar
