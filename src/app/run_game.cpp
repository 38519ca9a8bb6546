#include "app/run_game.h"

#include "app/heap_use.h"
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
  sys.OneToOne = g.SharpTable;
  sys.OpenDisplay(g.FullScreen);
  sys.GiveMeInput();
  sys.KeyBoard();
  sys.Mouse();
  sys.OpenSound();
  sys.SetSoundMuted(!g.SoundOn);
  const int unpacked = g.PictureScale;
  unpacking.Finish();
  // The archive's members were damaged and a lower archive was unpacked
  // instead: its pictures are decoded anew.
  if (g.PictureScale != unpacked)
    sys.DecodeAhead(PictureFiles(g), PixelScale::Whole(g.PictureScale), g.RenderScale);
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
  ReturnFreedMemory();
  for (;;) loop.Pass();
}

}  // namespace zandivar
