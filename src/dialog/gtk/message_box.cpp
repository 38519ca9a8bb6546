#include "dialog/gtk/message_box.h"

#include "dialog/gtk/frm_startup.h"
#include "platform/error_text.h"

namespace zandivar {
namespace {

constexpr char kZeroWidthSpace[] = "\u200b";

// Both labels of the box wrap within the width, breaking inside a word
// (a path) only where no space or separator is left.
void LimitWidth(GtkWidget* messageArea) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(messageArea));
  for (GList* c = children; c; c = c->next) {
    if (!GTK_IS_LABEL(c->data)) continue;
    GtkLabel* label = GTK_LABEL(c->data);
    gtk_label_set_line_wrap(label, TRUE);
    gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR);
    gtk_label_set_max_width_chars(label, 1);  // the size request below decides
    gtk_widget_set_size_request(GTK_WIDGET(label), kMessageTextWidth, -1);
  }
  g_list_free(children);
}

// Once on the screen the box takes the keyboard: the game window that had it
// may just have gone, and without a window manager nobody else hands it on.
gboolean TakeFocus(GtkWidget* box, GdkEvent*, gpointer) {
  gdk_window_focus(gtk_widget_get_window(box), GDK_CURRENT_TIME);
  return FALSE;
}

}  // namespace

std::string MessageBoxText(const std::string& text) {
  std::string out;
  for (char c : WithoutCarriageReturns(text)) {
    out += c;
    if (c == '/') out += kZeroWidthSpace;
  }
  return out;
}

void ShowDialogMessage(GtkWindow* parent, GtkMessageType type, const std::string& text,
                       const std::string& title) {
  const std::string shown = MessageBoxText(text);
  const size_t split = shown.find('\n');
  std::string headline = shown.substr(0, split);
  while (!headline.empty() && headline.back() == ' ') headline.pop_back();
  const size_t body = shown.find_first_not_of('\n', split);
  GtkWidget* box = gtk_message_dialog_new(
      parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
      GTK_BUTTONS_OK, "%s", headline.c_str());
  if (split != std::string::npos && body != std::string::npos)
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(box), "%s",
                                             shown.substr(body).c_str());
  // GTK 3 message boxes show no icon of their own any more; the type's icon
  // tells at a glance whether this is news or a failure.
  const char* icon = type == GTK_MESSAGE_ERROR     ? "dialog-error"
                     : type == GTK_MESSAGE_WARNING ? "dialog-warning"
                                                   : "dialog-information";
  GtkWidget* image = gtk_image_new_from_icon_name(icon, GTK_ICON_SIZE_DIALOG);
  gtk_widget_show(image);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(box), image);
  G_GNUC_END_IGNORE_DEPRECATIONS
  LimitWidth(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box)));
  gtk_window_set_title(GTK_WINDOW(box), title.c_str());
  gtk_window_set_position(GTK_WINDOW(box),
                          parent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
  gtk_window_set_keep_above(GTK_WINDOW(box), TRUE);
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
  if (GtkWidget* ok = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), GTK_RESPONSE_OK))
    gtk_widget_grab_focus(ok);
  g_signal_connect(box, "map-event", G_CALLBACK(TakeFocus), nullptr);
  gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  DrainDialogEvents();
}

}  // namespace zandivar
