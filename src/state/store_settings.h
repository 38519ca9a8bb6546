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
};

// Where the program's files are: its own folder and the unpacked resource tree.
struct FilesStore {
  // The program's own folder, ending in '/'; the resource tree is unpacked under it.
  std::string AppPath;
  // Folder holding the unpacked "res" tree when it is not AppPath (the program's
  // folder is read-only); empty otherwise. Ends in '/'.
  std::string ResourcePath;
  // Set when the unpacking stopped on an unexpected placeholder member.
  bool UnpackAborted = false;
};

}  // namespace zandivar
