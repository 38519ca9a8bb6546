/*
 * Takes a picture of an X display, lays a plain window over part of one, and finds the X window
 * behind an SDL window. The two functions that take a display name open a connection of their own
 * and close it before they return, so they act as a separate client and keep nothing between
 * calls.
 */
#include "xvfb_server.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zandivar::sdltest {

ScreenImage GrabScreen(const std::string& display) {
  ScreenImage shot;
  ::Display* x = XOpenDisplay(display.c_str());
  if (!x) return shot;
  const Window root = DefaultRootWindow(x);
  XWindowAttributes a{};
  XImage* image = XGetWindowAttributes(x, root, &a)
                      ? XGetImage(x, root, 0, 0, static_cast<unsigned>(a.width),
                                  static_cast<unsigned>(a.height), AllPlanes, ZPixmap)
                      : nullptr;
  if (image) {
    shot.Width = a.width;
    shot.Height = a.height;
    // Rows follow one another from the top, so pixel (x, y) sits at y * width + x, the place At
    // reads; the mask keeps the low 24 bits.
    shot.Rgb.resize(static_cast<size_t>(a.width) * static_cast<size_t>(a.height));
    for (int y = 0; y < a.height; ++y)
      for (int i = 0; i < a.width; ++i)
        shot.Rgb[static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(i)] =
            static_cast<uint32_t>(XGetPixel(image, i, y)) & 0xFFFFFF;
    XDestroyImage(image);
  }
  XCloseDisplay(x);
  return shot;
}

bool CoverScreen(const std::string& display, int x, int y, int w, int h, int ms) {
  ::Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  XSetWindowAttributes a{};
  a.override_redirect = True;  // no window manager moves or frames it
  a.background_pixel = WhitePixel(d, DefaultScreen(d));
  const Window cover = XCreateWindow(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(w),
                                     static_cast<unsigned>(h), 0, CopyFromParent, InputOutput,
                                     CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(d, cover);
  // Xlib buffers requests: without this the window might not reach the server before the wait.
  XSync(d, False);
  usleep(static_cast<useconds_t>(ms) * 1000);
  XDestroyWindow(d, cover);
  XSync(d, False);
  XCloseDisplay(d);
  return true;
}

unsigned long X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks the version to learn which struct layout the caller was built with, so it is filled
  // in before the call.
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE ? info.info.x11.window : 0;
}

}  // namespace zandivar::sdltest
