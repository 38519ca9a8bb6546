/*
 * Gives back most pictures, the fonts and the sounds, then ends the program.
 */
#include "table/quit_game.h"

#include "platform/platform.h"

namespace zandivar {

void QuitGame(Game& g) {
  g.Background.reset();
  g.MouseImage.reset();
  g.FontHand.reset();
  g.FontDigit.reset();
  // These draw from FontHand's sheet, which LoadImages shares with them.
  for (int i = 0; i <= 10; ++i) g.RowFonts[i].reset();
  g.CardBack.reset();
  for (int i = 0; i <= 51; ++i) g.CardFaces[i].reset();
  g.ScorePage.reset();
  g.FontDeluxe.reset();
  // Sounds are released through g.Sys, so this comes before EndProgram, which throws.
  for (SoundBuffer* s :
       {&g.SndCardFlip1, &g.SndCardFlip2, &g.SndCardFlip3, &g.SndSign1, &g.SndSign2, &g.SndSign3,
        &g.SndShuffle, &g.SndIntro, &g.SndLoseGame, &g.SndWinGame})
    g.Sys->ReleaseSound(*s);
  // The remaining pictures go with the program's end.
  g.Sys->EndProgram("");
}

}  // namespace zandivar
