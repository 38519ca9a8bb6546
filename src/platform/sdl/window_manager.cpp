#include "platform/sdl/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

#include "platform/window_class.h"

namespace zandivar {
namespace {

// The window's X11 display and window, or false on another video driver.
bool X11Window(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return true;
}

// The property's items of this type and 32-bit format, up to `most`; 0 when
// it is missing.
unsigned long ReadLongs(Display* display, Window window, Atom property, Atom type, long most,
                        long* out) {
  Atom actualType = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, most, False, type,
                                        &actualType, &format, &items, &after, &data);
  if (status != Success || actualType != type || format != 32) items = 0;
  // Xlib hands 32-bit items over as longs.
  for (unsigned long i = 0; i < items; ++i) out[i] = reinterpret_cast<long*>(data)[i];
  if (data) XFree(data);
  return items;
}

bool Supports(Display* display, Atom feature) {
  long supported[512];
  const unsigned long n =
      ReadLongs(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False),
                XA_ATOM, 512, supported);
  for (unsigned long i = 0; i < n; ++i)
    if (static_cast<Atom>(supported[i]) == feature) return true;
  return false;
}

}  // namespace

bool HasWindowManager(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!X11Window(window, display, xwindow)) return true;
  // An EWMH window manager names its check window on the root window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  long named = 0;
  return ReadLongs(display, DefaultRootWindow(display), check, XA_WINDOW, 1, &named) == 1;
}

void LearnFrameExtents(SDL_Window* window, int timeoutMs) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!X11Window(window, display, xwindow)) return;
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  long frame[4];
  // A window made ahead has been asked already.
  if (ReadLongs(display, xwindow, extents, XA_CARDINAL, 4, frame) != 4) {
    if (!Supports(display, request)) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xwindow;
    event.xclient.message_type = request;
    event.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    // The window manager answers by setting the property; only that is looked
    // at, so that every event stays in the queue for SDL.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (ReadLongs(display, xwindow, extents, XA_CARDINAL, 4, frame) != 4) {
      if (std::chrono::steady_clock::now() >= deadline) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // The property's change is in the queue by now: SDL reads the frame from it.
  SDL_PumpEvents();
}

void NameWindowClass(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!X11Window(window, display, xwindow)) return;
  XClassHint hint{const_cast<char*>(WindowInstanceName), const_cast<char*>(WindowClassName)};
  XSetClassHint(display, xwindow, &hint);
}

}  // namespace zandivar
