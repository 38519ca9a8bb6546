/*
 * Sets the default window icon; dataFolder is joined to the file name directly, so it must end in
 * a slash.
 */
#include "dialog/gtk/window_icon.h"

#include <gtk/gtk.h>

namespace zandivar {

void SetDefaultWindowIcon(const std::string& dataFolder) {
  const std::string path = dataFolder + WindowIconFileName;
  if (g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR))
    gtk_window_set_default_icon_from_file(path.c_str(), nullptr);
}

}  // namespace zandivar
