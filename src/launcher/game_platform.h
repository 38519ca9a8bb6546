#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/startup_dialog.h"
#include "dialog/gtk/window_icon.h"
#include "platform/quit_signals.h"
#include "platform/sdl/sdl_platform.h"

namespace zandivar {

// The SDL platform, except that every message box is a GTK message box, the
// style of the options dialog the player has just seen, before the game window
// opens and while it is up alike; and a quit signal closes the game as the
// window's close box does, also while it waits for events.
class GamePlatform final : public SdlPlatform {
 public:
  GamePlatform(StartupDialog& dialog, const std::string& dataFolder)
      : SdlPlatform(Options(dataFolder)), dialog_(dialog), quit_watch_(StartQuitWatch()) {}

  void MessageBox(const std::string& text, const std::string& /*caption*/) override {
    dialog_.ShowError(text);
  }
  bool CloseRequested() const override { return SdlPlatform::CloseRequested() || QuitPending(); }

 protected:
  void ReleaseDisplayAndSound() override {
    quit_watch_.reset();  // no event is pushed while SDL goes
    SdlPlatform::ReleaseDisplayAndSound();
  }

 private:
  // SDL's wait for events sees no signal of ours: an event wakes it.
  static std::unique_ptr<QuitSignalWatch> StartQuitWatch() {
    return std::make_unique<QuitSignalWatch>([] {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
  }

  static SdlPlatformOptions Options(const std::string& dataFolder) {
    SdlPlatformOptions options;
    options.WindowIcon = dataFolder + WindowIconFileName;
    return options;
  }

  StartupDialog& dialog_;
  std::unique_ptr<QuitSignalWatch> quit_watch_;
};

}  // namespace zandivar
