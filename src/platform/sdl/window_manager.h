#pragma once

struct SDL_Window;

namespace zandivar {

// False when the window lives on an X11 display that no window manager runs
// on (a bare X server): nothing there resizes a window to full screen. True
// on every other display.
bool HasWindowManager(SDL_Window* window);

}  // namespace zandivar
