#include <SDL.h>

#include <cstdio>

#include "platform/error_text.h"
#include "platform/sdl/sdl_platform.h"

namespace zandivar {

void SdlPlatform::MessageBox(const std::string& text, const std::string& caption) {
  const std::string shown = WithoutCarriageReturns(text);
  // Also on standard error: without a display the box cannot appear.
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), shown.c_str());
  if (options_.MessageSink) {
    options_.MessageSink(text, caption);
    return;
  }
  // Works with or without the game window (and without SDL being started);
  // blocks until the player answers.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), shown.c_str(), window_);
}

}  // namespace zandivar
