// GTK's start for the options dialog, kept short: the dialog is the first
// thing a player sees, and everything gtk_init loads delays it.
#include <gtk/gtk.h>

#include "dialog/gtk/check_marks.h"
#include "dialog/gtk/frm_startup.h"
#include "platform/window_class.h"

namespace zandivar {
namespace {

// GDK on X11 sets up GLX at start-up to choose its visuals, which maps Mesa
// and LLVM into the process; the dialog draws nothing with GL. GDK reads
// GDK_GL once, while gtk_init parses its arguments, so the variable is set for
// that call only: programs the dialog starts (the browser for the rules' link)
// get the environment as it was. A player's own GDK_GL is left as it is.
bool InitWithoutGl() {
  const bool ownSetting = g_getenv("GDK_GL") != nullptr;
  if (!ownSetting) g_setenv("GDK_GL", "disable", TRUE);
  const bool opened = gtk_init_check(nullptr, nullptr) != FALSE;
  if (!ownSetting) g_unsetenv("GDK_GL");
  return opened;
}

}  // namespace

bool InitDialogToolkit() {
  gdk_set_allowed_backends("x11");
  gtk_disable_setlocale();
  // The game window's WM_CLASS, whatever the program file is called: the name
  // before GTK starts, the class after, as gtk_init makes its own from the name.
  g_set_prgname(WindowInstanceName);
  if (!InitWithoutGl()) return false;
  gdk_set_program_class(WindowClassName);
  DrawMarksFromPngs();
  return true;
}

}  // namespace zandivar
