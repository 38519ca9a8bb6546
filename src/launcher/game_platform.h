#pragma once

#include <string>

#include "app/startup_dialog.h"
#include "dialog/gtk/window_icon.h"
#include "platform/sdl/sdl_platform.h"

namespace zandivar {

// The SDL platform, except that every message box is a GTK message box, the
// style of the options dialog the player has just seen, before the game window
// opens and while it is up alike.
class GamePlatform final : public SdlPlatform {
 public:
  GamePlatform(StartupDialog& dialog, const std::string& dataFolder)
      : SdlPlatform(Options(dataFolder)), dialog_(dialog) {}

  void MessageBox(const std::string& text, const std::string& /*caption*/) override {
    dialog_.ShowError(text);
  }

 private:
  static SdlPlatformOptions Options(const std::string& dataFolder) {
    SdlPlatformOptions options;
    options.WindowIcon = dataFolder + WindowIconFileName;
    return options;
  }

  StartupDialog& dialog_;
};

}  // namespace zandivar
