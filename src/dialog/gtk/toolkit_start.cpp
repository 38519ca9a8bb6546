// GTK's start for the options dialog, kept short: the dialog is the first
// thing a player sees, and everything gtk_init loads or waits for delays it.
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

// Whether an assistive technology could reach the program: through the
// address of the accessibility bus, the session bus (named, or the user's
// bus in the runtime folder) or the bus that the accessibility launcher
// announces on the root window for programs outside the session.
bool AccessibilityBusReachable() {
  if (Set("AT_SPI_BUS_ADDRESS") || Set("DBUS_SESSION_BUS_ADDRESS")) return true;
  if (const char* runtime = g_getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string bus = std::string(runtime) + "/bus";
    if (g_file_test(bus.c_str(), G_FILE_TEST_EXISTS)) return true;
  }
  GdkAtom type = GDK_NONE;
  gint format = 0;
  gint length = 0;
  guchar* data = nullptr;
  const bool announced =
      gdk_property_get(gdk_get_default_root_window(), gdk_atom_intern_static_string("AT_SPI_BUS"),
                       GDK_NONE, 0, 1024, FALSE, &type, &format, &length, &data) != FALSE &&
      length > 0;
  g_free(data);
  return announced;
}

}  // namespace

bool InitDialogToolkit() {
  gdk_set_allowed_backends("x11");
  gtk_disable_setlocale();
  // The game window's WM_CLASS, whatever the program file is called: the name
  // before GTK starts, the class after, as gtk_init makes its own from the name.
  g_set_prgname(WindowInstanceName);
  {
    // GDK on X11 sets up GLX at start-up to choose its visuals, which maps
    // Mesa and LLVM into the process; the dialog draws nothing with GL. GDK
    // reads GDK_GL while it parses its arguments, in gdk_init and again in
    // gtk_init.
    ScopedVariable withoutGl("GDK_GL", "disable");
    // The display first, to look for the accessibility bus on its root window.
    if (gdk_init_check(nullptr, nullptr) == FALSE) return false;
    // Without a bus to reach, GTK's accessibility bridge would only try to
    // start a session bus (dbus-launch) and give up; with one it stays.
    std::optional<ScopedVariable> withoutBridge;
    if (!AccessibilityBusReachable()) withoutBridge.emplace("NO_AT_BRIDGE", "1");
    if (gtk_init_check(nullptr, nullptr) == FALSE) return false;
  }
  gdk_set_program_class(WindowClassName);
  DrawMarksFromPngs();
  return true;
}

}  // namespace zandivar
