#pragma once

struct SDL_Window;

namespace zandivar {

// False when the window lives on an X11 display that no window manager runs
// on (a bare X server): nothing there resizes a window to full screen. True
// on every other display.
bool HasWindowManager(SDL_Window* window);

// Asks the window manager, before the window is shown, for the frame it will
// get, and waits at most timeoutMs for the answer. SDL then knows the frame:
// SDL_GetWindowBordersSize tells it, and SDL_SetWindowPosition places the
// client area rather than the frame. Without an answer (no window manager, one
// that does not take the request, another display) the frame stays unknown
// until the window is shown.
void LearnFrameExtents(SDL_Window* window, int timeoutMs);

// Gives the window the game's WM_CLASS (platform/window_class.h) on X11, where
// SDL would name both its parts after the program file. Window managers read
// it when the window is first shown, so call it before.
void NameWindowClass(SDL_Window* window);

}  // namespace zandivar
