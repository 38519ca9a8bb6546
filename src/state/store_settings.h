#pragma once

#include <string>

namespace zandivar {

// The options the player chose at start (written by the options dialog).
struct SettingsStore {
  int GameVariant = 0;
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
