#pragma once

#include <array>
#include <string>

namespace zandivar {

// Where and how large the game window last was (windowed play only).
struct WindowPlace {
  bool Known = false;  // false: the window opens centred, at a size that fits the screen
  int X = 0, Y = 0;
  int Width = 800, Height = 600;
  bool operator==(const WindowPlace&) const = default;
};

// The player's choices kept from one run to the next. The defaults are the
// options dialog's opening state.
struct GameSettings {
  std::string Deck = "Royal";  // deck folder: "Royal" or "Roya2"
  bool SlowAnimation = false;
  bool Windowed = false;
  bool Sound = true;
  bool ShowHints = true;  // "Show hints on the table"
  bool SharpTable = true;
  WindowPlace Window;
};

// The on/off settings with their key in the settings file: a new switch is one
// more field above and one more entry here.
struct SettingsSwitch {
  const char* Key;
  bool GameSettings::*Field;
};
inline constexpr std::array<SettingsSwitch, 5> SettingsSwitches = {{
    {"slow_animation", &GameSettings::SlowAnimation},
    {"windowed", &GameSettings::Windowed},
    {"sound", &GameSettings::Sound},
    {"show_hints", &GameSettings::ShowHints},
    {"sharp_table", &GameSettings::SharpTable},
}};

bool IsKnownDeck(const std::string& deck);
// A window place the game can open at: sizes from 200 x 150 to 8192, the corner
// within 16384 pixels of the screen's origin.
bool IsUsableWindowPlace(const WindowPlace& place);
// The usable place nearest to this one (each value held to its range), so
// that a window the player has made smaller than the game's smallest, or moved
// far off, is written as a place the next start reads.
WindowPlace UsableWindowPlace(WindowPlace place);

}  // namespace zandivar
