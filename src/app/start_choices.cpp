/*
 * Copies the start dialog's choices into the game store, then derives the layout and screen size
 * from them.
 */
#include "app/start_choices.h"

#include "table/compute_layout.h"

namespace zandivar {

void ApplyStartChoices(Game& g, const StartupChoices& choices) {
  g.UseVideoMemory = choices.Check1 == 1;
  // Check2 works the other way round from the rest: 0 means full screen.
  g.FullScreen = choices.Check2 == 0;
  if (choices.Option2) {
    g.DeckFolder = "Roya2";
    g.ResolutionTag = "800x600";
  }
  if (choices.Option4) {
    g.DeckFolder = "Royal";
    g.ResolutionTag = "800x600";
  }
  if (choices.Option7) {
    g.GameVariant = 2;
    g.HandSize = 13;
  }
  if (choices.Check3 == 1) g.SlowAnimation = true;
  g.SoundOn = choices.Check4 == 1;
  g.ShowHints = choices.Check5 == 1;
  g.SharpTable = choices.SharpTable;
  ComputeLayout(g);
  // With neither deck option set, the tag already in g decides the size.
  if (g.ResolutionTag == "800x600") {
    g.ScreenWidth = 800;
    g.ScreenHeight = 600;
  } else {
    g.ScreenWidth = 1024;
    g.ScreenHeight = 768;
  }
}

}  // namespace zandivar
