/*
 * Copies the start settings into the game store, then has the table laid out and sets the screen
 * size that goes with the resolution tag.
 */
#include "app/start_choices.h"

#include "opponents/seat_strength.h"
#include "table/compute_layout.h"

namespace zandivar {

void ApplyStartChoices(Game& g, const GameSettings& s) {
  g.UseVideoMemory = s.UseVideoMemory;
  g.FullScreen = !s.Windowed;
  // Both of the dialog's decks are 800 x 600 decks.
  if (s.Deck == "Roya2" || s.Deck == "Royal") {
    g.DeckFolder = s.Deck;
    g.ResolutionTag = "800x600";
  }
  if (s.RuleVariant == PlayedRuleVariant) g.HandSize = 13;
  if (s.SlowAnimation) g.SlowAnimation = true;
  g.SoundOn = s.Sound;
  g.ShowHints = s.ShowHints;
  g.SharpTable = s.SharpTable;
  if (s.Opponents == "expert") SetOpponentStrength(g, SeatStrength::Expert);
  ComputeLayout(g);
  // With another deck the tag is the store's own; whatever is not 800x600 gets 1024 x 768.
  if (g.ResolutionTag == "800x600") {
    g.ScreenWidth = 800;
    g.ScreenHeight = 600;
  } else {
    g.ScreenWidth = 1024;
    g.ScreenHeight = 768;
  }
}

}  // namespace zandivar
