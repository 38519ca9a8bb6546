/*
 * Builds the start-up dialog with GTK, runs it and returns what the player chose. The constructor
 * sets the replaceable hooks for boxes, browser and questions, then Build makes the controls and
 * FormLoad brings them to their opening state. ShowModal loops over the dialog's responses: Start
 * or Resume returns the settings and leaves the window standing for Close or the destructor, while
 * leaving destroys it and returns nothing. Window is the shared sign of life: it is null once
 * Destroy has run, and the methods that can be called after that test it first.
 */
#include "dialog/gtk/frm_startup.h"

#include <cstdio>
#include <string_view>

#include "dialog/gtk/dialog_files.h"
#include "dialog/gtk/dialog_texts.h"
#include "platform/error_text.h"
#include "platform/translation.h"

#if !defined(ZANDIVAR_VERSION_MAJOR) || !defined(ZANDIVAR_VERSION_MINOR) || \
    !defined(ZANDIVAR_VERSION_PATCH)
#error "the build defines the program's version"
#endif

namespace zandivar {
namespace {

// At 96 dots per inch a pixel is 15 twips: 8070 / 15 = 538 and 6675 / 15 = 445.
constexpr int kClientWidth = 538;  // 8070 x 6675 twips
constexpr int kClientHeight = 445;
// The least room each notebook page asks for; 538 - 510 leaves 28 pixels of width for the borders
// around it.
constexpr int kPageWidth = 510;
constexpr int kPageHeight = 290;

// The selectors are the names given with gtk_widget_set_name: the window's in Build, the two text
// views' through ReadOnlyText. A name changed in one place alone drops the style without any
// error.
constexpr const char* kStyle =
    "#frmStartup { background-color: #dcdcdc; }\n"
    "#rules, #rules text { background-color: #ffffe1; color: #000000; font-size: 9.75pt; }\n"
    "#licence text { font-family: monospace; font-size: 8pt; }\n";

// Makes a left-aligned label for running text. The limit of 56 characters caps the width the label
// asks for; without it a long paragraph would ask for a much wider window instead of wrapping.
GtkWidget* WrappedLabel(const char* text) {
  GtkWidget* label = gtk_label_new(text);
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  gtk_label_set_max_width_chars(GTK_LABEL(label), 56);
  return label;
}

// A picture from PNG bytes built into the program; an empty image when absent.
GtkWidget* EmbeddedPicture(const EmbeddedFile& file) {
  // Made first, so that each failure below can still return a valid widget to pack.
  GtkWidget* image = gtk_image_new();
  if (file.Size == 0) return image;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (!loader) return image;
  // The picture is complete only once the loader is closed, so both calls must succeed before it
  // is used.
  if (gdk_pixbuf_loader_write(loader, file.Data, file.Size, nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr)) {
    // The pixbuf belongs to the loader; the image takes its own reference, which lets the loader
    // go below.
    if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader))
      gtk_image_set_from_pixbuf(GTK_IMAGE(image), pixbuf);
  } else {
    // A loader has to be closed before it is released, also after a failed write.
    gdk_pixbuf_loader_close(loader, nullptr);
  }
  g_object_unref(loader);
  return image;
}

// Makes a text view for reading; name is the one kStyle selects by.
GtkWidget* ReadOnlyText(std::string_view text, const char* name) {
  GtkWidget* view = gtk_text_view_new();
  gtk_widget_set_name(view, name);
  gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
  gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(view), FALSE);
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD);
  gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view), 6);
  gtk_text_view_set_right_margin(GTK_TEXT_VIEW(view), 6);
  // The length is passed because a string_view need not end in a zero byte, as with the embedded
  // licence. The buffer copies the text, so the caller's string may be a temporary, as
  // RulesText()'s is.
  gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), text.data(),
                           static_cast<gint>(text.size()));
  return view;
}

GtkWidget* Scrolled(GtkWidget* child, int minHeight) {
  GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
  // Without horizontal scrolling the child is held to the width of the page, which makes its text
  // wrap. The licence page replaces this policy.
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_NEVER, GTK_POLICY_ALWAYS);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
  gtk_scrolled_window_set_min_content_height(GTK_SCROLLED_WINDOW(scroll), minHeight);
  gtk_container_add(GTK_CONTAINER(scroll), child);
  return scroll;
}

GtkWidget* VBox(int spacing) {
  return gtk_box_new(GTK_ORIENTATION_VERTICAL, spacing);
}

// The second call keeps the widget hidden if gtk_widget_show_all is later called on a container
// around it.
void Hide(GtkWidget* widget) {
  gtk_widget_hide(widget);
  gtk_widget_set_no_show_all(widget, TRUE);
}

}  // namespace

// Handles what is waiting and returns without blocking for more. Signal handlers can run in here,
// so callers should have their state in order first.
void DrainDialogEvents() {
  while (gtk_events_pending()) gtk_main_iteration();
}

// The hooks look at Window when they are called, not when they are set, so they work without a
// parent window before Build and after Destroy. They capture this, so a copy of them must not
// outlive the dialog.
FrmStartup::FrmStartup() {
  InformationBox = [this](const std::string& text, const std::string& title) {
    ShowDialogMessage(Window ? GTK_WINDOW(Window) : nullptr, GTK_MESSAGE_INFO, text, title);
  };
  OpenInBrowser = [this](const std::string& address) {
    return gtk_show_uri_on_window(Window ? GTK_WINDOW(Window) : nullptr, address.c_str(),
                                  GDK_CURRENT_TIME, nullptr) != FALSE;
  };
  Question = [this](const std::string& question) {
    return AskDialogQuestion(Window ? GTK_WINDOW(Window) : nullptr, question);
  };
  Build();
  FormLoad();
}

// Window is already null if the player left through ShowModal; after Start or Resume it still
// exists, even if Close has hidden it.
FrmStartup::~FrmStartup() {
  if (Window) Destroy();
}

// Makes all controls once, page by page, and shows them inside a window that itself stays off the
// screen until ShowModal runs it.
void FrmStartup::Build() {
  static bool styled = false;  // one style sheet for the screen, however many dialogs
  if (!styled) {
    styled = true;
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kStyle, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen holds its own reference to the style sheet.
    g_object_unref(css);
  }

  Window = gtk_dialog_new();
  gtk_widget_set_name(Window, "frmStartup");
  gtk_window_set_title(GTK_WINDOW(Window), Tr(DialogCaption));
  gtk_window_set_modal(GTK_WINDOW(Window), TRUE);
  gtk_window_set_position(GTK_WINDOW(Window), GTK_WIN_POS_CENTER);
  gtk_window_set_default_size(GTK_WINDOW(Window), kClientWidth, kClientHeight);
  gtk_window_set_resizable(GTK_WINDOW(Window), FALSE);

  GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(Window));
  gtk_box_set_spacing(GTK_BOX(content), 6);
  gtk_container_set_border_width(GTK_CONTAINER(Window), 6);

  Banner = EmbeddedPicture(BannerPictureIn(TextLanguage()));
  gtk_box_pack_start(GTK_BOX(content), Banner, FALSE, FALSE, 0);

  SSTab1 = gtk_notebook_new();
  gtk_box_pack_start(GTK_BOX(content), SSTab1, TRUE, TRUE, 0);
  // Six pages, matching PageCaptions. Frame1[i] is the inner box that ShowTabs hides; the outer
  // page stays visible and keeps its requested size.
  for (int i = 0; i < 6; ++i) {
    // Every page asks for the same room, so the dialog keeps its size while
    // show_tabs hides the frames of the other pages.
    GtkWidget* page = VBox(0);
    gtk_widget_set_size_request(page, kPageWidth, kPageHeight);
    Frame1[i] = VBox(6);
    gtk_container_set_border_width(GTK_CONTAINER(Frame1[i]), 10);
    gtk_box_pack_start(GTK_BOX(page), Frame1[i], TRUE, TRUE, 0);
    gtk_notebook_append_page(GTK_NOTEBOOK(SSTab1), page, gtk_label_new(Tr(PageCaptions[i])));
  }

  // Page 0: the decks.
  Option4 = gtk_radio_button_new_with_label(nullptr, Tr(Option4Caption));
  // Taking the group from Option4 makes the two decks exclude each other. The opponents and the
  // variants further down start groups of their own with nullptr, so a choice in one group leaves
  // the others alone.
  Option2 =
      gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(Option4), Tr(Option2Caption));
  DeckDescriptions[0] = WrappedLabel(Tr(Option4Description));
  DeckDescriptions[1] = WrappedLabel(Tr(Option2Description));
  for (GtkWidget* d : DeckDescriptions) gtk_widget_set_margin_start(d, 26);
  gtk_box_pack_start(GTK_BOX(Frame1[0]), Option4, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(Frame1[0]), DeckDescriptions[0], FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(Frame1[0]), Option2, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(Frame1[0]), DeckDescriptions[1], FALSE, FALSE, 0);
  Image2[0] = EmbeddedPicture(DeckPreviewRoyal());
  Image2[1] = EmbeddedPicture(DeckPreviewRoya2());
  GtkWidget* previews = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  gtk_widget_set_halign(previews, GTK_ALIGN_CENTER);
  gtk_widget_set_margin_top(previews, 6);
  gtk_box_pack_start(GTK_BOX(previews), Image2[0], FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(previews), Image2[1], FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(Frame1[0]), previews, FALSE, FALSE, 0);
  // A change of deck toggles both buttons, so the handler runs twice; it only derives the pictures
  // from the buttons' state, so the repeat does no harm. It needs Image2, hence the connection
  // after the previews are made.
  g_signal_connect_swapped(Option4, "toggled",
                           G_CALLBACK(+[](FrmStartup* self) { self->OnOptionChanged(); }), this);
  g_signal_connect_swapped(Option2, "toggled",
                           G_CALLBACK(+[](FrmStartup* self) { self->OnOptionChanged(); }), this);

  // Page 1: the keys, scrolled: the list is longer than the page.
  GtkWidget* keys = VBox(10);
  gtk_container_set_border_width(GTK_CONTAINER(keys), 6);
  for (size_t i = 0; i < KeysLines.size(); ++i) {
    KeysLabels[i] = WrappedLabel(Tr(KeysLines[i]));
    gtk_box_pack_start(GTK_BOX(keys), KeysLabels[i], FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(Frame1[1]), Scrolled(keys, 150), TRUE, TRUE, 0);

  // Page 2: the rules, their source and the link.
  Text1 = ReadOnlyText(RulesText(), "rules");
  gtk_box_pack_start(GTK_BOX(Frame1[2]), Scrolled(Text1, 150), TRUE, TRUE, 0);
  RulesSource = WrappedLabel(Tr(RulesSourceLine));
  gtk_box_pack_start(GTK_BOX(Frame1[2]), RulesSource, FALSE, FALSE, 0);
  Label11 = gtk_label_new(nullptr);
  // The address is escaped, as a character such as & would otherwise break the markup.
  gchar* link = g_markup_printf_escaped(
      "<span foreground=\"#0000ff\" underline=\"single\">%s</span>", RulesLinkAddress);
  gtk_label_set_markup(GTK_LABEL(Label11), link);
  g_free(link);
  // A label has no window of its own to receive clicks, so an event box carries it. Aligned to the
  // start, it takes clicks on the link's width rather than on the whole row.
  Label11Box = gtk_event_box_new();
  gtk_widget_set_halign(Label11Box, GTK_ALIGN_START);
  gtk_widget_add_events(Label11Box, GDK_BUTTON_PRESS_MASK);
  gtk_container_add(GTK_CONTAINER(Label11Box), Label11);
  g_signal_connect_swapped(Label11Box, "button-press-event",
                           G_CALLBACK(+[](FrmStartup* self) -> gboolean {
                             self->OnLinkClicked();
                             return TRUE;
                           }),
                           this);
  gtk_box_pack_start(GTK_BOX(Frame1[2]), Label11Box, FALSE, FALSE, 0);

  // Page 3: the credits.
  GtkWidget* credits = VBox(8);
  gtk_container_set_border_width(GTK_CONTAINER(credits), 6);
  for (size_t i = 0; i < CreditLines.size(); ++i) {
    CreditLabels[i] = WrappedLabel(Tr(CreditLines[i]));
    gtk_box_pack_start(GTK_BOX(credits), CreditLabels[i], FALSE, FALSE, 0);
  }
  GtkWidget* creditsScroll = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(creditsScroll), GTK_POLICY_NEVER,
                                 GTK_POLICY_AUTOMATIC);
  gtk_container_add(GTK_CONTAINER(creditsScroll), credits);
  gtk_box_pack_start(GTK_BOX(Frame1[3]), creditsScroll, TRUE, TRUE, 0);

  // Page 4: the licence.
  const EmbeddedFile licence = LicenceText();
  // With no licence text built in, a short line naming the licence takes its place.
  LicenceView = ReadOnlyText(
      licence.Size ? licence.Text()
                   : std::string_view(Tr("GNU General Public License, version 3 or later: "
                                         "https://www.gnu.org/licenses/")),
      "licence");
  // Licence text has its own line breaks, so it is not wrapped, and lines wider than the page get
  // a horizontal scroll bar through the policy set below.
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(LicenceView), GTK_WRAP_NONE);
  GtkWidget* licenceScroll = Scrolled(LicenceView, 150);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(licenceScroll), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_ALWAYS);
  gtk_box_pack_start(GTK_BOX(Frame1[4]), licenceScroll, TRUE, TRUE, 0);

  // Page 5: the options. The rule variants and "Use VidMem" stay hidden.
  Check3 = gtk_check_button_new_with_label(Tr(Check3Caption));
  Check3Note = WrappedLabel(Tr(Check3NoteText));
  gtk_box_pack_start(GTK_BOX(Frame1[5]), Check3, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(Frame1[5]), Check3Note, FALSE, FALSE, 0);
  Check2 = gtk_check_button_new_with_label(Tr(Check2Caption));
  gtk_widget_set_margin_top(Check2, 12);
  gtk_box_pack_start(GTK_BOX(Frame1[5]), Check2, FALSE, FALSE, 0);
  SharpTable = gtk_check_button_new_with_label(Tr(SharpTableCaption));
  gtk_box_pack_start(GTK_BOX(Frame1[5]), SharpTable, FALSE, FALSE, 0);
  Check1 = gtk_check_button_new_with_label(Check1Caption);
  gtk_box_pack_start(GTK_BOX(Frame1[5]), Check1, FALSE, FALSE, 0);
  Check4 = gtk_check_button_new_with_label(Tr(Check4Caption));
  gtk_widget_set_margin_top(Check4, 12);
  gtk_box_pack_start(GTK_BOX(Frame1[5]), Check4, FALSE, FALSE, 0);
  Check5 = gtk_check_button_new_with_label(Tr(Check5Caption));
  Check5Note = WrappedLabel(Tr(Check5NoteText));
  gtk_box_pack_start(GTK_BOX(Frame1[5]), Check5, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(Frame1[5]), Check5Note, FALSE, FALSE, 0);
  // The opponents' strength on one line (the page has no room for its note,
  // which the buttons show as their tooltip).
  GtkWidget* opponents = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
  gtk_box_pack_start(GTK_BOX(opponents), gtk_label_new(Tr(OpponentsCaption)), FALSE, FALSE, 0);
  ClassicOpponents = gtk_radio_button_new_with_label(nullptr, Tr(ClassicCaption));
  ExpertOpponents = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(ClassicOpponents),
                                                                Tr(ExpertCaption));
  for (GtkWidget* button : {ClassicOpponents, ExpertOpponents}) {
    gtk_widget_set_tooltip_text(button, Tr(OpponentsNoteText));
    gtk_box_pack_start(GTK_BOX(opponents), button, FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(Frame1[5]), opponents, FALSE, FALSE, 0);
  Option5 = gtk_radio_button_new_with_label(nullptr, VariantCaptions[0]);
  Option6 =
      gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(Option5), VariantCaptions[1]);
  Option7 =
      gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(Option5), VariantCaptions[2]);
  GtkWidget* variants[3] = {Option5, Option6, Option7};
  for (int i = 0; i < 3; ++i) {
    VariantDescriptions[i] = WrappedLabel(VariantDescriptionTexts[i]);
    gtk_box_pack_start(GTK_BOX(Frame1[5]), variants[i], FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(Frame1[5]), VariantDescriptions[i], FALSE, FALSE, 0);
  }

  // Bottom row: the version, Exit and Start.
  Label3 = gtk_label_new("");
  gtk_label_set_xalign(GTK_LABEL(Label3), 0.0f);
  // Packed from the end, which places it at the bottom of the content, above the buttons. FormLoad
  // fills in the text.
  gtk_box_pack_end(GTK_BOX(content), Label3, FALSE, FALSE, 0);
  Command2 = gtk_dialog_add_button(GTK_DIALOG(Window), Tr(ExitCaption), kResponseExit);
  Command1 = gtk_dialog_add_button(GTK_DIALOG(Window), Tr(StartCaption), kResponseStart);
  gtk_dialog_set_default_response(GTK_DIALOG(Window), kResponseStart);

  // The deck buttons' handler is already connected and may run here.
  ShowSettings(prepared_);  // the defaults: the dialog's opening state
  // This shows all six frames and both deck previews, whatever was hidden before. FormLoad has to
  // follow, as its ShowTabs and OnOptionChanged hide the ones not chosen.
  gtk_widget_show_all(content);
  for (GtkWidget* hidden : {Check1, Option5, Option6, Option7}) Hide(hidden);
  for (GtkWidget* hidden : VariantDescriptions) Hide(hidden);
}

// Sets the opening state on the controls Build has made: first page, version text and the preview
// of the chosen deck.
void FrmStartup::FormLoad() {
  CurrentTab = 0;
  ShowTabs();
  gtk_notebook_set_current_page(GTK_NOTEBOOK(SSTab1), 0);
  // Stays true until Start or Resume is accepted; ShowModal reads it to decide whether any other
  // response ends the dialog.
  UnloadEndsProgram = true;
  const std::string version =
      Format(Tr("Version %s"), std::to_string(ZANDIVAR_VERSION_MAJOR) + "." +
                                   std::to_string(ZANDIVAR_VERSION_MINOR) + "." +
                                   std::to_string(ZANDIVAR_VERSION_PATCH));
  gtk_label_set_text(GTK_LABEL(Label3), version.c_str());
  OnOptionChanged();
  // Connected last so that the opening itself is not taken for a tab click.
  g_signal_connect_swapped(SSTab1, "switch-page",
                           G_CALLBACK(+[](FrmStartup* self, GtkWidget*, guint page) {
                             // The page comes from the signal, because the notebook still reports
                             // the old page as current while this handler runs.
                             self->CurrentTab = static_cast<int>(page);
                             self->ShowTabs();
                           }),
                           this);
}

// Leaves one frame visible: with CurrentTab 2, Frame1[2] is shown and the other five are hidden.
void FrmStartup::ShowTabs() {
  for (int i = 0; i < 6; ++i) gtk_widget_set_visible(Frame1[i], i == CurrentTab);
}

// Shows the preview of the active deck and hides the other. The buttons share a group, so normally
// one of the two branches applies.
void FrmStartup::OnOptionChanged() {
  if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Option2))) {
    gtk_widget_hide(Image2[0]);
    gtk_widget_show(Image2[1]);
  }
  if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Option4))) {
    gtk_widget_show(Image2[0]);
    gtk_widget_hide(Image2[1]);
  }
}

void FrmStartup::OnLinkClicked() {
  // The message only when no browser could be started.
  if (!OpenInBrowser(RulesLinkAddress)) InformationBox(Tr(LinkMessage), Tr(DialogCaption));
}

// Returns the settings and whether Resume was pressed, or nothing when the player leaves or the
// window is already gone. Answering no to the question about the match left over runs the dialog
// again with the controls as they were.
std::optional<StartupChoices> FrmStartup::ShowModal() {
  if (!Window) return std::nullopt;
  for (;;) {
    const int response = gtk_dialog_run(GTK_DIALOG(Window));
    // Start over a match that was left gives that match up: asked first.
    if (response == kResponseStart && ResumeDeal > 0 && !Question(NewMatchQuestion(ResumeDeal)))
      continue;
    if (response == kResponseStart || response == kResponseResume) {
      UnloadEndsProgram = false;
      // The controls are read before the waiting events are handled, so a late click cannot alter
      // the returned choices.
      const StartupChoices choices{ReadSettings(), response == kResponseResume};
      // Let the pressed button redraw before the start-up takes over.
      DrainDialogEvents();
      return choices;
    }
    // Exit, the close box, Escape, or the window gone.
    if (response == kResponseExit || UnloadEndsProgram || response == GTK_RESPONSE_NONE) {
      Destroy();
      return std::nullopt;
    }
  }
}

void FrmStartup::Close() {
  // Off the screen at once: the display has unmapped it when this returns. The
  // widgets go with the destructor.
  if (!Window) return;
  gtk_widget_hide(Window);
  gdk_display_sync(gtk_widget_get_display(Window));
}

void FrmStartup::ShowError(const std::string& text) {
  // Also on standard error, for a game started from a terminal.
  std::fprintf(stderr, "Zandivar: %s\n", WithoutCarriageReturns(text).c_str());
  // The box gets the text as passed; only the copy on standard error loses its carriage returns.
  ShowDialogMessage(Window ? GTK_WINDOW(Window) : nullptr, GTK_MESSAGE_ERROR, text, "Zandivar");
}

// Needs a window that still exists; both callers test for it. Afterwards the other widget members
// point at destroyed controls and must not be used.
void FrmStartup::Destroy() {
  // The controls die with the window.
  gtk_widget_destroy(Window);
  // Cleared before the events are drained, so a hook called from one of them finds no parent
  // rather than a destroyed one.
  Window = nullptr;
  DrainDialogEvents();
}

}  // namespace zandivar
