#pragma once

#include <string>

namespace zandivar {

// The options the game runs with, set once at Start from the player's
// settings with the command line's over them (ApplyStartChoices). UseVideoMemory
// keeps the hidden "Use VidMem" control's value; nothing reads it.
struct SettingsStore {
  int HandSize = 0;
  bool SlowAnimation = false;
  std::string ResolutionTag;
  std::string DeckFolder;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  bool UseVideoMemory = false;
  bool FullScreen = false;
  // Draw the table at the screen's resolution (render scale above 1 where it helps).
  bool SharpTable = false;
};

// Where the program's files are: its own folder and the unpacked resource tree.
struct FilesStore {
  // The program's own folder, ending in '/'.
  std::string AppPath;
  // The folder holding the unpacked "res" tree (a folder of the game's own,
  // made by the unpacking); empty before it. Ends in '/'.
  std::string ResourcePath;
};

}  // namespace zandivar
