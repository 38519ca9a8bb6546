#include "app/start_choices.h"

#include "table/compute_layout.h"

namespace zandivar {

void ApplyStartChoices(Game& g, const StartupChoices& choices) {
  g.UseVideoMemory = choices.Check1 == 1;
  g.FullScreen = choices.Check2 == 0;
  if (choices.Option2) {
    g.DeckFolder = "Roya2";
    g.ResolutionTag = "800x600";
  }
  if (choices.Option4) {
    g.DeckFolder = "Royal";
    g.ResolutionTag = "800x600";
  }
  if (choices.Option7) g.HandSize = 13;
  if (choices.Check3 == 1) g.SlowAnimation = true;
  g.SoundOn = choices.Check4 == 1;
  g.ShowHints = choices.Check5 == 1;
  g.SharpTable = choices.SharpTable;
  ComputeLayout(g);
  if (g.ResolutionTag == "800x600") {
    g.ScreenWidth = 800;
    g.ScreenHeight = 600;
  } else {
    g.ScreenWidth = 1024;
    g.ScreenHeight = 768;
  }
}

StartupChoices ChoicesFromSettings(const GameSettings& settings) {
  StartupChoices c;
  c.Option2 = settings.Deck == "Roya2";
  c.Option4 = !c.Option2;
  c.Check2 = settings.Windowed ? 1 : 0;
  c.Check3 = settings.SlowAnimation ? 1 : 0;
  c.Check4 = settings.Sound ? 1 : 0;
  c.Check5 = settings.ShowHints ? 1 : 0;
  c.SharpTable = settings.SharpTable;
  return c;
}

GameSettings SettingsFromChoices(const StartupChoices& choices, const GameSettings& before) {
  GameSettings s = before;
  s.Deck = choices.Option2 && !choices.Option4 ? "Roya2" : "Royal";
  s.Windowed = choices.Check2 == 1;
  s.SlowAnimation = choices.Check3 == 1;
  s.Sound = choices.Check4 == 1;
  s.ShowHints = choices.Check5 == 1;
  s.SharpTable = choices.SharpTable;
  return s;
}

}  // namespace zandivar
