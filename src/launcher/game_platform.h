#pragma once

#include <string>
#include <utility>

#include "app/gtk/window_icon.h"
#include "app/startup_dialog.h"
#include "platform/sdl/sdl_platform.h"

namespace zandivar {

// The SDL platform, except that every message box is a GTK message box, the
// style of the options dialog the player has just seen, before the game window
// opens and while it is up alike.
class GamePlatform final : public SdlPlatform {
 public:
  GamePlatform(StartupDialog& dialog, std::string dataFolder)
      : dialog_(dialog), data_folder_(std::move(dataFolder)) {}

  void DirectX(bool FullScreen, bool UseVideoMemory) override {
    SdlPlatform::DirectX(FullScreen, UseVideoMemory);
    SetWindowIcon(data_folder_ + WindowIconFileName);
  }
  void MessageBox(const std::string& text, const std::string& /*caption*/) override {
    dialog_.ShowError(text);
  }

 private:
  StartupDialog& dialog_;
  std::string data_folder_;
};

}  // namespace zandivar
