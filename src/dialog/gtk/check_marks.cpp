#include "dialog/gtk/check_marks.h"

#include <gtk/gtk.h>

#include <string>

namespace zandivar {
namespace {

// Adwaita's own selectors for these marks, with the PNG of each.
constexpr const char* kPngMarks = R"(
check:checked {
  -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/check-symbolic.symbolic.png"));
}
check:indeterminate {
  -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/dash-symbolic.symbolic.png"));
}
treeview.view radio:checked:selected, radio:checked {
  -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/bullet-symbolic.symbolic.png"));
}
treeview.view radio:indeterminate:selected, radio:indeterminate {
  -gtk-icon-source: -gtk-recolor(url("resource:///org/gtk/libgtk/theme/Adwaita/assets/dash-symbolic.symbolic.png"));
}
)";

// The theme GTK draws with: GTK_THEME (its name before a ":variant") wins over
// the setting, as in GTK itself.
std::string ThemeInUse(GtkSettings* settings) {
  if (const char* forced = g_getenv("GTK_THEME"); forced && *forced) {
    const std::string theme = forced;
    return theme.substr(0, theme.find(':'));
  }
  gchar* name = nullptr;
  g_object_get(settings, "gtk-theme-name", &name, nullptr);
  std::string theme = name ? name : "";
  g_free(name);
  return theme;
}

bool MarksLookAlike(GdkScreen* screen, GtkSettings* settings) {
  const std::string theme = ThemeInUse(settings);
  return (theme == "Adwaita" || theme == "Adwaita-dark") &&
         gdk_window_get_scale_factor(gdk_screen_get_root_window(screen)) == 1;
}

// Adds or removes the provider as the theme is now; it follows a change of
// theme while the dialog is open.
void Follow(GtkSettings* settings, GParamSpec*, gpointer provider) {
  GdkScreen* screen = gdk_screen_get_default();
  GtkStyleProvider* style = GTK_STYLE_PROVIDER(provider);
  gtk_style_context_remove_provider_for_screen(screen, style);
  // GTK adds the theme at the settings' priority: just above it, below the
  // dialog's own style and a player's gtk.css.
  if (MarksLookAlike(screen, settings))
    gtk_style_context_add_provider_for_screen(screen, style,
                                              GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1);
}

}  // namespace

void DrawMarksFromPngs() {
  GdkScreen* screen = gdk_screen_get_default();
  GtkSettings* settings = screen ? gtk_settings_get_for_screen(screen) : nullptr;
  if (!settings) return;
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, kPngMarks, -1, nullptr);
  // The settings hold the provider for as long as they live.
  g_signal_connect_data(
      settings, "notify::gtk-theme-name", G_CALLBACK(Follow), provider,
      +[](gpointer data, GClosure*) { g_object_unref(data); }, GConnectFlags{});
  Follow(settings, nullptr, provider);
}

}  // namespace zandivar
