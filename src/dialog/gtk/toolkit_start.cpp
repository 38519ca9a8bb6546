// GTK's start for the options dialog, kept short: the dialog is the first
// thing a player sees, and everything gtk_init loads or waits for delays it.
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <gtk/gtk.h>

#include <optional>
#include <string>

#include "dialog/gtk/check_marks.h"
#include "dialog/gtk/frm_startup.h"
#include "platform/window_class.h"

namespace zandivar {
namespace {

// An environment variable set for one scope, where the player did not set it,
// and removed again at its end: programs the dialog starts (the browser for
// the rules' link) get the environment as it was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value)
      : name_(name), set_(g_getenv(name) == nullptr) {
    if (set_) g_setenv(name_, value, TRUE);
  }
  ~ScopedVariable() {
    if (set_) g_unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  bool set_;
};

bool Set(const char* name) {
  const char* value = g_getenv(name);
  return value && *value;
}

// Whether the accessibility launcher announces its bus on the root window of
// the display (for programs outside the session), asked on a short connection
// of our own: GTK's own display is opened after its bridge has started. Xlib
// is already loaded with GDK; it is looked up rather than linked.
bool AnnouncedOnRootWindow() {
  using OpenDisplay = Display* (*)(const char*);
  using InternAtom = Atom (*)(Display*, const char*, Bool);
  using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                              unsigned long*, unsigned long*, unsigned char**);
  using Free = int (*)(void*);
  using CloseDisplay = int (*)(Display*);
  const auto open = reinterpret_cast<OpenDisplay>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
  const auto intern = reinterpret_cast<InternAtom>(dlsym(RTLD_DEFAULT, "XInternAtom"));
  const auto get = reinterpret_cast<GetProperty>(dlsym(RTLD_DEFAULT, "XGetWindowProperty"));
  const auto release = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "XFree"));
  const auto close = reinterpret_cast<CloseDisplay>(dlsym(RTLD_DEFAULT, "XCloseDisplay"));
  if (!open || !intern || !get || !release || !close) return true;  // unknown: keep the bridge
  Display* display = open(nullptr);
  if (!display) return false;  // no display: gtk_init fails anyway
  bool announced = false;
  // An atom nobody has made names no property.
  if (const Atom name = intern(display, "AT_SPI_BUS", True); name != None) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (get(display, DefaultRootWindow(display), name, 0, 1024, False, AnyPropertyType, &type,
            &format, &items, &after, &data) == Success)
      announced = type != None && items > 0;
    if (data) release(data);
  }
  close(display);
  return announced;
}

// Whether an assistive technology could reach the program: through the
// address of the accessibility bus, the session bus (named, or the user's
// bus in the runtime folder) or the bus announced on the root window.
bool AccessibilityBusReachable() {
  if (Set("AT_SPI_BUS_ADDRESS") || Set("DBUS_SESSION_BUS_ADDRESS")) return true;
  if (const char* runtime = g_getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string bus = std::string(runtime) + "/bus";
    if (g_file_test(bus.c_str(), G_FILE_TEST_EXISTS)) return true;
  }
  return AnnouncedOnRootWindow();
}

}  // namespace

bool InitDialogToolkit() {
  gdk_set_allowed_backends("x11");
  gtk_disable_setlocale();
  // The game window's WM_CLASS, whatever the program file is called: the name
  // before GTK starts, the class after, as gtk_init makes its own from the name.
  g_set_prgname(WindowInstanceName);
  // GDK on X11 sets up GLX at start-up to choose its visuals, which maps Mesa
  // and LLVM into the process; the dialog draws nothing with GL. GDK reads
  // GDK_GL once, while gtk_init parses its arguments.
  const ScopedVariable withoutGl("GDK_GL", "disable");
  // Without a bus to reach, GTK's accessibility bridge would only try to start
  // a session bus (dbus-launch) and give up; with one it starts as always.
  std::optional<ScopedVariable> withoutBridge;
  if (!AccessibilityBusReachable()) withoutBridge.emplace("NO_AT_BRIDGE", "1");
  if (gtk_init_check(nullptr, nullptr) == FALSE) return false;
  gdk_set_program_class(WindowClassName);
  DrawMarksFromPngs();
  return true;
}

}  // namespace zandivar
