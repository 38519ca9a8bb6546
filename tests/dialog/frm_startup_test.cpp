/*
 * Builds the startup dialog from real GTK widgets and checks its pages, its texts and what
 * pressing Start passes on to the game. Choices travel from the controls through ReadSettings and
 * ApplyStartChoices into the fields of a Game. Tests that need no modal loop set or click widgets
 * directly; the others go through RunModal, which queues the press before ShowModal blocks. The
 * dialogs are local to each test, so no widget state passes between tests.
 */
#include "dialog/gtk/frm_startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start_choices.h"
#include "dialog/gtk/dialog_texts.h"
#include "platform/headless/headless_platform.h"
#include "state/game.h"
#include "test_display.h"

namespace zandivar {
namespace {

std::string LabelText(GtkWidget* w) {
  return gtk_label_get_text(GTK_LABEL(w));
}
std::string ButtonText(GtkWidget* w) {
  return gtk_button_get_label(GTK_BUTTON(w));
}
// Reads the widget's own flag and ignores its parents, so a control on a page that is not in front
// still counts as visible.
bool Visible(GtkWidget* w) {
  return gtk_widget_get_visible(w) != FALSE;
}
bool Active(GtkWidget* w) {
  return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w)) != FALSE;
}
void SetActive(GtkWidget* w, bool on) {
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w), on);
}

// GTK returns a newly allocated string here, so it is copied into a std::string before g_free
// releases it.
std::string ViewText(GtkWidget* view) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string out = text;
  g_free(text);
  return out;
}

class FrmStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no widget is created without a
    // display.
    if (!testing::DialogDisplayReady()) GTEST_SKIP() << "no X display and no Xvfb";
  }
};

TEST_F(FrmStartupTest, OpensOnTheDeckPageWithTheStandardDeckChosen) {
  FrmStartup dialog;
  // Wrapping the literal in std::string compares the characters; two char pointers would be
  // compared by address.
  EXPECT_EQ(gtk_window_get_title(GTK_WINDOW(dialog.Window)), std::string("Zandivar (Freeware)"));
  EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(dialog.Window)));
  EXPECT_TRUE(dialog.UnloadEndsProgram);
  EXPECT_EQ(dialog.CurrentTab, 0);
  EXPECT_EQ(gtk_notebook_get_current_page(GTK_NOTEBOOK(dialog.SSTab1)), 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Visible(dialog.Frame1[i]), i == 0) << "frame " << i;
  EXPECT_TRUE(Active(dialog.Option4));
  EXPECT_FALSE(Active(dialog.Option2));
  EXPECT_TRUE(Visible(dialog.Image2[0]));
  EXPECT_FALSE(Visible(dialog.Image2[1]));
  EXPECT_EQ(LabelText(dialog.Label3), "Version 1.0.0");
  // Options: slow animation and windowed offered unticked; the rest hidden.
  EXPECT_TRUE(Visible(dialog.Check3));
  EXPECT_FALSE(Active(dialog.Check3));
  EXPECT_TRUE(Visible(dialog.Check2));
  EXPECT_FALSE(Active(dialog.Check2));
  EXPECT_TRUE(Visible(dialog.SharpTable));
  EXPECT_TRUE(Active(dialog.SharpTable));
  EXPECT_FALSE(Visible(dialog.Check1));
  // Sound and the hints on the table are offered ticked.
  EXPECT_TRUE(Visible(dialog.Check4) && Active(dialog.Check4));
  EXPECT_TRUE(Visible(dialog.Check5) && Active(dialog.Check5));
  // These radio buttons are hidden but still hold a state: Option7 is the active one, as checked
  // below, though the player sees none of the three.
  for (GtkWidget* w : {dialog.Option5, dialog.Option6, dialog.Option7}) EXPECT_FALSE(Visible(w));
  for (GtkWidget* w : dialog.VariantDescriptions) EXPECT_FALSE(Visible(w));
  EXPECT_TRUE(Active(dialog.Option7));
}

TEST_F(FrmStartupTest, ShowsEveryTextAsWritten) {
  FrmStartup dialog;
  const std::vector<std::string> tabs = {"Deck", "Keys", "Rules", "Credits", "Licence", "Options"};
  // Asserted rather than expected, because the loop below indexes both the notebook and the six
  // tab names by page.
  ASSERT_EQ(gtk_notebook_get_n_pages(GTK_NOTEBOOK(dialog.SSTab1)), 6);
  for (int i = 0; i < 6; ++i) {
    GtkWidget* page = gtk_notebook_get_nth_page(GTK_NOTEBOOK(dialog.SSTab1), i);
    EXPECT_EQ(gtk_notebook_get_tab_label_text(GTK_NOTEBOOK(dialog.SSTab1), page), tabs[i]);
  }
  EXPECT_EQ(ButtonText(dialog.Option4), "Standard pattern cards");
  EXPECT_EQ(LabelText(dialog.DeckDescriptions[0]), "French-suited deck (Standard pattern).");
  EXPECT_EQ(ButtonText(dialog.Option2), "French pattern cards");
  EXPECT_EQ(LabelText(dialog.DeckDescriptions[1]), "French-suited deck.");

  // The Keys page names every key and click the table takes.
  std::string keys;
  // The line feed between labels keeps a word from matching across the end of one label and the
  // start of the next.
  for (GtkWidget* label : dialog.KeysLabels) keys += LabelText(label) + "\n";
  for (const char* word : {"menu", "left-click", "right-click", "Left and Right", "Enter", "Space",
                           "Backspace", "C, D, H or S", "any key", "SCORES", "Tab", "L,",
                           "H frames", "M switches", "F1", "key R", "key P", "ESCAPE"})
    EXPECT_NE(keys.find(word), std::string::npos) << word;

  EXPECT_EQ(ButtonText(dialog.Check3), "Slow animation");
  EXPECT_EQ(LabelText(dialog.Check3Note),
            "Click for slower and finer card animation (useful in faster machines).");
  EXPECT_EQ(ButtonText(dialog.Check2), "Windowed");
  EXPECT_EQ(ButtonText(dialog.Check4), "Sound");
  EXPECT_EQ(ButtonText(dialog.Check5), "Show hints on the table");
  EXPECT_EQ(ButtonText(dialog.SharpTable), "Sharp table");
  EXPECT_EQ(ButtonText(dialog.Command1), "Start");
  EXPECT_EQ(ButtonText(dialog.Command2), "Exit");
  EXPECT_EQ(LabelText(dialog.Label11), "https://www.pagat.com/");
}

TEST_F(FrmStartupTest, RulesCreditsAndLicenceCoverWhatThePlayerNeeds) {
  FrmStartup dialog;
  const std::string rules = ViewText(dialog.Text1);
  EXPECT_FALSE(gtk_text_view_get_editable(GTK_TEXT_VIEW(dialog.Text1)));
  // Each topic is looked for as a substring, so the rules may be reworded around these phrases but
  // must keep them exactly, including case.
  for (const char* topic : {"13 cards", "talon", "Deals 1 to 3", "Deals 4 to 6", "Deals 7 to 9",
                            "Deals 10 to 12", "nullo", "discard", "follow suit", "quota",
                            "4, the next player 3 and the dealer 6", "twelfth deal"})
    EXPECT_NE(rules.find(topic), std::string::npos) << topic;

  std::string credits;
  for (GtkWidget* label : dialog.CreditLabels) credits += LabelText(label) + "\n";
  // The space after "SDL2 " matters: without it, "SDL2_image" alone would satisfy the check for
  // SDL2 itself.
  for (const char* name :
       {"SDL2 ", "SDL2_image", "SDL2_ttf", "GTK 3", "librsvg", "gnome-cards-data", "\"anglo\"",
        "\"paris\"", "GPL 3 or later", "Humor Sans", "DSEG7", "Linux Libertine", "DejaVu Sans",
        "Open Font License"})
    EXPECT_NE(credits.find(name), std::string::npos) << name;

  const std::string licence = ViewText(dialog.LicenceView);
  EXPECT_NE(licence.find("GNU GENERAL PUBLIC LICENSE"), std::string::npos);
  EXPECT_NE(licence.find("Version 3, 29 June 2007"), std::string::npos);
  EXPECT_NE(licence.find("END OF TERMS AND CONDITIONS"), std::string::npos);
}

TEST_F(FrmStartupTest, PicturesAreBuiltIn) {
  FrmStartup dialog;
  struct Expect {
    GtkWidget* Image;
    int MinWidth, MinHeight;
  };
  // The sizes are lower bounds, so a picture may be replaced by a larger one without touching the
  // test.
  for (const Expect& e : {Expect{dialog.Banner, 300, 50}, Expect{dialog.Image2[0], 150, 100},
                          Expect{dialog.Image2[1], 150, 100}}) {
    // Must hold before the pixbuf is fetched, since an image of another storage type has none to
    // measure. The pixbuf still belongs to the image, so it is not unreferenced.
    ASSERT_EQ(gtk_image_get_storage_type(GTK_IMAGE(e.Image)), GTK_IMAGE_PIXBUF);
    GdkPixbuf* pixbuf = gtk_image_get_pixbuf(GTK_IMAGE(e.Image));
    EXPECT_GE(gdk_pixbuf_get_width(pixbuf), e.MinWidth);
    EXPECT_GE(gdk_pixbuf_get_height(pixbuf), e.MinHeight);
  }
}

TEST_F(FrmStartupTest, DeckChoiceSwapsThePreview) {
  FrmStartup dialog;
  gtk_button_clicked(GTK_BUTTON(dialog.Option2));
  EXPECT_TRUE(Active(dialog.Option2));
  EXPECT_FALSE(Visible(dialog.Image2[0]));
  EXPECT_TRUE(Visible(dialog.Image2[1]));
  // Going back to the first deck shows that the swap works in both directions, not just away from
  // the opening state.
  gtk_button_clicked(GTK_BUTTON(dialog.Option4));
  EXPECT_TRUE(Visible(dialog.Image2[0]));
  EXPECT_FALSE(Visible(dialog.Image2[1]));
}

TEST_F(FrmStartupTest, ATabShowsOnlyItsOwnFrame) {
  FrmStartup dialog;
  // A new dialog opens on page 0, so starting with 3 and ending with 0 makes each step a real page
  // change; selecting the current page again would switch nothing.
  for (int tab : {3, 5, 0}) {
    gtk_notebook_set_current_page(GTK_NOTEBOOK(dialog.SSTab1), tab);
    EXPECT_EQ(dialog.CurrentTab, tab);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Visible(dialog.Frame1[i]), i == tab) << tab << "/" << i;
  }
}

// The link opens the rules' address in the browser; the message appears only
// when no browser opens.
TEST_F(FrmStartupTest, TheLinkOpensTheBrowserElseShowsAMessage) {
  for (bool browserOpens : {true, false}) {
    FrmStartup dialog;
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, std::string>> shown;
    // Replacing both hooks keeps a real browser and a real message box out of the test and records
    // what each was given. The return value stands for whether a browser opened.
    dialog.OpenInBrowser = [&](const std::string& address) {
      opened.push_back(address);
      return browserOpens;
    };
    dialog.InformationBox = [&](const std::string& text, const std::string& title) {
      shown.emplace_back(text, title);
    };
    // A hand-made left-button press is enough, as the signal is emitted straight on the box around
    // the label. The signal returns a gboolean, so the emission needs a place to store it.
    GdkEvent* press = gdk_event_new(GDK_BUTTON_PRESS);
    press->button.button = 1;
    gboolean handled = FALSE;
    g_signal_emit_by_name(dialog.Label11Box, "button-press-event", press, &handled);
    gdk_event_free(press);
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.pagat.com/"});
    if (browserOpens) {
      EXPECT_TRUE(shown.empty());
    } else {
      // Stops the test before shown[0] is read from an empty vector.
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].first, "Please use your installed Web browser to view this page.");
      EXPECT_EQ(shown[0].second, "Zandivar (Freeware)");
    }
  }
}

// What a start yields for the controls as the player left them.
struct StartCase {
  const char* Name;
  // What the player does to the controls. Quiet and NoHints are negated when applied, so all five
  // being false leaves a new dialog as it opened.
  bool French, Windowed, Slow, Quiet, NoHints;
  // From here on come the expected results; FullScreen is the opposite of Windowed.
  const char* Deck;
  bool FullScreen, SlowAnimation;
  bool Stretched = false;  // "Sharp table" unticked
};

// Deriving from FrmStartupTest keeps its SetUp, so these cases are skipped too when there is no
// display.
class StartSettingsTest : public FrmStartupTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartSettingsTest, TheStartButtonReadsTheControls) {
  const StartCase& c = GetParam();
  FrmStartup dialog;
  if (c.French) gtk_button_clicked(GTK_BUTTON(dialog.Option2));
  SetActive(dialog.Check2, c.Windowed);
  SetActive(dialog.Check3, c.Slow);
  SetActive(dialog.Check4, !c.Quiet);
  SetActive(dialog.Check5, !c.NoHints);
  SetActive(dialog.SharpTable, !c.Stretched);

  HeadlessPlatform sys;
  Game g(sys);
  ApplyStartChoices(g, dialog.ReadSettings());
  EXPECT_EQ(g.DeckFolder, c.Deck);
  // Resolution, hand size and video memory have no column in StartCase: they must come out the
  // same whatever the controls say.
  EXPECT_EQ(g.ResolutionTag, "800x600");
  EXPECT_EQ(g.ScreenWidth, 800);
  EXPECT_EQ(g.ScreenHeight, 600);
  EXPECT_EQ(g.HandSize, 13);
  EXPECT_EQ(g.FullScreen, c.FullScreen);
  EXPECT_FALSE(g.UseVideoMemory);
  EXPECT_EQ(g.SlowAnimation, c.SlowAnimation);
  EXPECT_EQ(g.SoundOn, !c.Quiet);
  EXPECT_EQ(g.ShowHints, !c.NoHints);
  EXPECT_EQ(g.SharpTable, !c.Stretched);
}

// The closing lambda names each case after its Name field, which must therefore be unique and hold
// only letters and digits. For example, WindowedSlow ticks Check2 and Check3 and expects deck
// "Royal", FullScreen false and SlowAnimation true.
INSTANTIATE_TEST_SUITE_P(
    Controls, StartSettingsTest,
    ::testing::Values(
        StartCase{"Defaults", false, false, false, false, false, "Royal", true, false},
        StartCase{"French", true, false, false, false, false, "Roya2", true, false},
        StartCase{"WindowedSlow", false, true, true, false, false, "Royal", false, true},
        StartCase{"QuietNoHints", false, false, false, true, true, "Royal", true, false},
        StartCase{"All", true, true, true, true, true, "Roya2", false, true, true}),
    [](const ::testing::TestParamInfo<StartCase>& p) { return std::string(p.param.Name); });

// Runs the modal dialog while `act` presses something once it is on the screen.
std::optional<StartupChoices> RunModal(FrmStartup& dialog, void (*act)(FrmStartup&)) {
  // Lives on this stack frame and is reached by the timer through a pointer, so the timer has to
  // fire while ShowModal is still running.
  struct Pending {
    FrmStartup* Dialog;
    void (*Act)(FrmStartup&);
  } pending{&dialog, act};
  // Must be queued first, because ShowModal does not return until the dialog is answered. The
  // callback removes itself after one call, so the press happens once.
  g_timeout_add(
      50,
      +[](gpointer data) -> gboolean {
        auto* p = static_cast<Pending*>(data);
        p->Act(*p->Dialog);
        return G_SOURCE_REMOVE;
      },
      &pending);
  return dialog.ShowModal();
}

TEST_F(FrmStartupTest, ExitAndTheCloseBoxEndTheDialogWithoutChoices) {
  // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
  // types, and the braced list needs a single one.
  for (auto act : {+[](FrmStartup& d) { gtk_button_clicked(GTK_BUTTON(d.Command2)); },
                   +[](FrmStartup& d) { gtk_window_close(GTK_WINDOW(d.Window)); }}) {
    FrmStartup dialog;
    EXPECT_FALSE(RunModal(dialog, act).has_value());
    EXPECT_EQ(dialog.Window, nullptr);
  }
}

TEST_F(FrmStartupTest, StartKeepsTheDialogUntilTheGameClosesIt) {
  FrmStartup dialog;
  const auto choices = RunModal(
      dialog, +[](FrmStartup& d) {
        // Slow animation is off by default, so finding it on in the result proves that the choices
        // were read from the controls as Start was pressed.
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(d.Check3), TRUE);
        gtk_button_clicked(GTK_BUTTON(d.Command1));
      });
  ASSERT_TRUE(choices.has_value());
  EXPECT_TRUE(choices->Settings.SlowAnimation);
  EXPECT_EQ(choices->Settings.Deck, "Royal");
  // Start turns off the flag that was true when the dialog opened, and the window stays mapped;
  // after Exit or the close box, the Window pointer is null instead.
  EXPECT_FALSE(dialog.UnloadEndsProgram);
  ASSERT_NE(dialog.Window, nullptr);
  EXPECT_TRUE(gtk_widget_get_mapped(dialog.Window));
  dialog.Close();  // off the screen at once; the widgets go with the dialog
  ASSERT_NE(dialog.Window, nullptr);
  EXPECT_FALSE(gtk_widget_get_mapped(dialog.Window));
}

TEST_F(FrmStartupTest, FitsOnAn800By600Screen) {
  FrmStartup dialog;
  GtkRequisition first{};
  for (int tab = 0; tab < 6; ++tab) {
    gtk_notebook_set_current_page(GTK_NOTEBOOK(dialog.SSTab1), tab);
    GtkRequisition natural{};
    // Asks for the natural size, the one the dialog would like to have, not the minimum it could
    // be squeezed into.
    gtk_widget_get_preferred_size(dialog.Window, nullptr, &natural);
    EXPECT_LE(natural.width, 800) << tab;
    EXPECT_LE(natural.height, 560) << tab;  // room for a title bar
    // Page 0 sets the size that the other five pages must match exactly, so a page that needs more
    // room changes the dialog for all of them or fails here.
    if (tab == 0) first = natural;
    // Changing pages does not make the dialog jump in size.
    EXPECT_EQ(natural.width, first.width) << tab;
    EXPECT_EQ(natural.height, first.height) << tab;
  }
}

}  // namespace
}  // namespace zandivar
