#pragma once

#include <string>
#include <utility>

#include "app/gtk/window_icon.h"
#include "app/startup_dialog.h"
#include "platform/sdl/sdl_platform.h"

namespace zandivar {

// The SDL platform, except that a message due before the game window is open
// (a failure while starting) appears as a GTK message box, in the toolkit the
// player has just seen.
class GamePlatform final : public SdlPlatform {
 public:
  GamePlatform(StartupDialog& dialog, std::string dataFolder)
      : dialog_(dialog), data_folder_(std::move(dataFolder)) {}

  void DirectX(bool FullScreen, bool UseVideoMemory) override {
    SdlPlatform::DirectX(FullScreen, UseVideoMemory);
    SetWindowIcon(data_folder_ + WindowIconFileName);
    window_opened_ = true;
  }
  void MessageBox(const std::string& text, const std::string& caption) override {
    if (window_opened_)
      SdlPlatform::MessageBox(text, caption);
    else
      dialog_.ShowError(text);
  }

 private:
  StartupDialog& dialog_;
  std::string data_folder_;
  bool window_opened_ = false;
};

}  // namespace zandivar
