#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/translation.h"

namespace zandivar {

// Where and how large the game window last was (windowed play only).
struct WindowPlace {
  bool Known = false;  // false: the window opens centred, at a size that fits the screen
  int X = 0, Y = 0;
  int Width = 800, Height = 600;
  bool operator==(const WindowPlace&) const = default;
};

// The rule variant the game plays; the options dialog's other two stay hidden.
inline constexpr const char* PlayedRuleVariant = "hornafjardarmanni";

// The player's choices: what the options dialog opens with and returns, what
// settings.ini keeps from one run to the next and what the command line gives
// for one run. Each field's initialiser is its default, the dialog's opening
// state; SettingsTable below says how each one is kept, shown and given.
struct GameSettings {
  std::string Deck = "Royal";  // deck folder: "Royal" (standard pattern) or "Roya2" (French)
  bool SlowAnimation = false;
  bool Windowed = false;
  bool Sound = true;
  bool ShowHints = true;              // "Show hints on the table"
  bool SharpTable = true;             // draw the table at the screen's resolution
  std::string Opponents = "classic";  // the computer seats' strength: "classic" or "expert"
  bool UseVideoMemory = false;        // a hidden control, never ticked
  std::string RuleVariant = PlayedRuleVariant;
  WindowPlace Window = {};  // no control: where the window was when the game last ended
  bool operator==(const GameSettings&) const = default;
};

// A value a choice takes, and the word that gives it on the command line
// (null: not offered there).
struct SettingValue {
  const char* Value;
  const char* Word = nullptr;
};

// The command-line options that give a setting for one run: --On switches it
// on (or, for a choice, takes the word of its value); --Off switches it off.
// The help texts are the catalogue's keys, translated by --help.
struct SettingOption {
  const char* On = nullptr;
  const char* OnHelp = nullptr;
  const char* Off = nullptr;
  const char* OffHelp = nullptr;
};

// One setting: its Name (its key in the [settings] group of settings.ini when
// Kept, and its name in the options dialog's answer), its field (an on/off
// Switch, or a Choice among Values) and its options. The dialog's control for
// it is joined to it in dialog/gtk/setting_controls.cpp.
struct SettingRow {
  const char* Name;
  bool GameSettings::*Switch = nullptr;
  std::string GameSettings::*Choice = nullptr;
  std::span<const SettingValue> Values = {};
  bool Kept = true;
  SettingOption Option = {};

  // The value as text: "true" or "false" for a switch, the value of a choice.
  std::string Text(const GameSettings& s) const;
  void SetText(GameSettings& s, std::string_view text) const;
  // One of the choice's values.
  constexpr bool IsValue(std::string_view value) const {
    for (const SettingValue& v : Values)
      if (value == v.Value) return true;
    return false;
  }
};

inline constexpr SettingValue DeckValues[] = {{"Royal", "standard"}, {"Roya2", "french"}};
inline constexpr SettingValue OpponentsValues[] = {{"classic", "classic"}, {"expert", "expert"}};
inline constexpr SettingValue RuleVariantValues[] = {{"manni"}, {"trjamann"}, {PlayedRuleVariant}};

// Every setting, in the order settings.ini and --help list them. A new one is
// a field above, a row here, its control in the dialog and the code that uses it.
inline constexpr SettingRow SettingsTable[] = {
    {.Name = "deck",
     .Choice = &GameSettings::Deck,
     .Values = DeckValues,
     .Option = {"deck", TrNoop("Play with the standard or the French pattern deck")}},
    {.Name = "slow_animation",
     .Switch = &GameSettings::SlowAnimation,
     .Option = {"slow", TrNoop("Slow and finer card animation")}},
    {.Name = "windowed",
     .Switch = &GameSettings::Windowed,
     .Option = {"windowed", TrNoop("Play in a window"), "fullscreen",
                TrNoop("Play on the full screen")}},
    {.Name = "sound", .Switch = &GameSettings::Sound},
    {.Name = "show_hints", .Switch = &GameSettings::ShowHints},
    {.Name = "sharp_table", .Switch = &GameSettings::SharpTable},
    {.Name = "opponents",
     .Choice = &GameSettings::Opponents,
     .Values = OpponentsValues,
     .Option = {"opponents", TrNoop("Play against the Classic or the Expert computer opponents")}},
    {.Name = "use_video_memory", .Switch = &GameSettings::UseVideoMemory, .Kept = false},
    {.Name = "rule_variant",
     .Choice = &GameSettings::RuleVariant,
     .Values = RuleVariantValues,
     .Kept = false},
};

// The row of that name; null for none.
constexpr const SettingRow* FindSetting(std::string_view name) {
  for (const SettingRow& row : SettingsTable)
    if (name == row.Name) return &row;
  return nullptr;
}

// The row of that name, for code that names a setting while compiling: a
// name that is not in the table does not compile.
consteval const SettingRow* SettingNamed(std::string_view name) {
  for (const SettingRow& row : SettingsTable)
    if (name == row.Name) return &row;
  throw "no setting of that name";
}

// Each row is a switch or a choice with values, under a name of its own.
consteval bool SettingsTableIsWhole() {
  for (const SettingRow& row : SettingsTable) {
    if ((row.Switch == nullptr) == (row.Choice == nullptr)) return false;
    if (row.Choice && row.Values.empty()) return false;
    if (FindSetting(row.Name) != &row) return false;
  }
  return true;
}
static_assert(SettingsTableIsWhole());

// A window place the game can open at: sizes from 200 x 150 to 8192, the corner
// within 16384 pixels of the screen's origin.
bool IsUsableWindowPlace(const WindowPlace& place);
// The usable place nearest to this one (each value held to its range), so
// that a window the player has made smaller than the game's smallest, or moved
// far off, is written as a place the next start reads.
WindowPlace UsableWindowPlace(WindowPlace place);

}  // namespace zandivar
