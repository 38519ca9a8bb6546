#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dialog/gtk/frm_startup.h"
#include "support/changed_settings.h"
#include "test_display.h"

namespace zandivar {
namespace {

class RememberedChoices : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::DialogDisplayReady()) GTEST_SKIP() << "no X display and no Xvfb";
  }
};

std::string Label(GtkWidget* w) {
  return gtk_label_get_text(GTK_LABEL(w));
}

// Shows the dialog modally and presses the buttons in turn, one each 50 ms.
std::optional<StartupChoices> Press(FrmStartup& dialog, std::deque<GtkWidget**> buttons) {
  struct Pending {
    // Addresses of the dialog's widget pointers, so each widget is looked up only when its press
    // is due. The list must not be empty, and its last press must end the dialog, or ShowModal
    // would go on waiting.
    std::deque<GtkWidget**> Buttons;
  } pending{std::move(buttons)};
  g_timeout_add(
      50,
      +[](gpointer data) -> gboolean {
        auto* p = static_cast<Pending*>(data);
        gtk_button_clicked(GTK_BUTTON(*p->Buttons.front()));
        p->Buttons.pop_front();
        return p->Buttons.empty() ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
      },
      &pending);
  return dialog.ShowModal();
}

// The settings reach the controls and come back unchanged from what a start
// reads: every deck and switch, one at a time and together.
TEST_F(RememberedChoices, SettingsComeBackThroughTheDialogsControls) {
  GameSettings kinds[5];
  kinds[1].Deck = "Roya2";
  kinds[2].Windowed = true;
  kinds[3] = {.Deck = "Roya2",
              .SlowAnimation = true,
              .Windowed = true,
              .Sound = false,
              .ShowHints = false,
              .SharpTable = false,
              .Window = {true, 5, 6, 900, 700}};
  kinds[4].Sound = false;
  for (const GameSettings& s : kinds) {
    FrmStartup dialog;
    dialog.Prepare(s, StartupOffer{});
    const GameSettings back = dialog.ReadSettings();
    EXPECT_EQ(back.Deck, s.Deck);
    EXPECT_EQ(back.Windowed, s.Windowed);
    EXPECT_EQ(back.SlowAnimation, s.SlowAnimation);
    EXPECT_EQ(back.Sound, s.Sound);
    EXPECT_EQ(back.ShowHints, s.ShowHints);
    EXPECT_EQ(back.SharpTable, s.SharpTable);
    // The preview follows the deck the dialog opens with.
    EXPECT_EQ(gtk_widget_get_visible(dialog.Image2[1]) != FALSE, s.Deck == "Roya2");
  }
}

// Each setting of the table has its control: set to any of its values over
// settings prepared with another, it is read back so, the others as prepared.
TEST_F(RememberedChoices, EverySettingHasItsControl) {
  FrmStartup dialog;
  for (const SettingRow& row : SettingsTable) {
    std::vector<std::string> values = {"false", "true"};
    if (row.Choice) {
      values.clear();
      for (const SettingValue& v : row.Values) values.push_back(v.Value);
    }
    for (const GameSettings& prepared : {GameSettings{}, EverySettingChanged()}) {
      for (const std::string& value : values) {
        if (row.Text(prepared) == value) continue;
        GameSettings s = prepared;
        row.SetText(s, value);
        dialog.Prepare(prepared, StartupOffer{});
        dialog.ShowSettings(s);  // as the player would click
        EXPECT_EQ(dialog.ReadSettings(), s) << row.Name << " " << value;
      }
    }
  }
}

TEST_F(RememberedChoices, ResumeIsOfferedOnlyForALeftMatchAndStartAsksFirst) {
  {
    FrmStartup dialog;
    dialog.Prepare({}, StartupOffer{});
    EXPECT_EQ(dialog.Command3, nullptr);
  }
  StartupOffer offer;
  offer.ResumeDeal = 7;
  {
    FrmStartup dialog;
    dialog.Prepare({}, offer);
    ASSERT_NE(dialog.Command3, nullptr);
    EXPECT_EQ(gtk_button_get_label(GTK_BUTTON(dialog.Command3)),
              std::string("Resume match (deal 7 of 12)"));
    // A single press ends the dialog, with no question asked on the way.
    const auto choices = Press(dialog, {&dialog.Command3});
    ASSERT_TRUE(choices);
    EXPECT_TRUE(choices->ResumeMatch);
  }
  {
    // Start, "No" to giving the match up: the dialog stays; Start again, "Yes".
    FrmStartup dialog;
    dialog.Prepare({}, offer);
    std::vector<std::string> asked;
    dialog.Question = [&](const std::string& q) {
      asked.push_back(q);
      // The first Start makes the size 1, which answers "No" and keeps the dialog open; the second
      // makes it 2, which answers "Yes" and lets the match start.
      return asked.size() == 2;
    };
    const auto choices = Press(dialog, {&dialog.Command1, &dialog.Command1});
    ASSERT_TRUE(choices);
    EXPECT_FALSE(choices->ResumeMatch);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], NewMatchQuestion(7));
  }
}

// While another copy of the game plays the match left, the dialog says so in
// a line of its own, offers no Resume, and Start asks nothing.
TEST_F(RememberedChoices, AMatchPlayedElsewhereIsSaidAndStartAsksNothing) {
  FrmStartup dialog;
  StartupOffer offer;
  offer.MatchPlayedElsewhere = true;
  dialog.Prepare({}, offer);
  ASSERT_NE(dialog.ElsewhereNote, nullptr);
  EXPECT_EQ(Label(dialog.ElsewhereNote), MatchPlayedElsewhereText);
  EXPECT_TRUE(gtk_widget_get_visible(dialog.ElsewhereNote));
  EXPECT_EQ(dialog.Command3, nullptr);
  dialog.Question = [](const std::string& q) -> bool {
    ADD_FAILURE() << "asked " << q;
    return false;
  };
  const auto choices = Press(dialog, {&dialog.Command1});
  ASSERT_TRUE(choices);
  EXPECT_FALSE(choices->ResumeMatch);
}

TEST_F(RememberedChoices, TheStatisticsPageShowsTheRecordAndResetsOnlyWhenConfirmed) {
  StartupOffer offer;
  // The order matters: the win comes first, so giving up the next match is what brings the run
  // back to 0.
  RecordMatchEnd(offer.Stats, 9, true);
  RecordMatchGivenUp(offer.Stats);
  // Deal 11 belongs to deals 10 to 12, the last group of three, hence row (11 - 1) / 3 = 3 below.
  RecordDeal(offer.Stats, 11, 2, 3);
  int resets = 0;
  offer.ResetStatistics = [&] { ++resets; };
  FrmStartup dialog;
  dialog.Prepare({}, offer);
  StatisticsPage& page = *dialog.StatisticsTab;
  EXPECT_EQ(gtk_notebook_get_n_pages(GTK_NOTEBOOK(dialog.SSTab1)), 7);
  EXPECT_EQ(gtk_notebook_get_tab_label_text(GTK_NOTEBOOK(dialog.SSTab1), page.Frame),
            std::string("Statistics"));
  EXPECT_EQ(Label(page.Values[0]), "2");  // played
  EXPECT_EQ(Label(page.Values[3]), "1");  // unfinished
  EXPECT_EQ(Label(page.Values[4]), "9");  // best
  EXPECT_EQ(Label(page.Values[6]), "0");  // the run ended with the match given up
  EXPECT_EQ(Label(page.Values[7]), "1");
  EXPECT_EQ(Label(page.DealValues[3][0]), "1");
  EXPECT_EQ(Label(page.DealValues[3][3]), "1");  // under the quota in nullo

  bool answer = false;
  // Captures answer by reference, so the same hook first refuses and later confirms.
  page.Confirm = [&](const std::string&) { return answer; };
  gtk_button_clicked(GTK_BUTTON(page.ResetButton));
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(Label(page.Values[0]), "2");
  answer = true;
  gtk_button_clicked(GTK_BUTTON(page.ResetButton));
  EXPECT_EQ(resets, 1);
  // The reset hook only counts, so the page itself must have cleared its figures.
  EXPECT_EQ(Label(page.Values[0]), "0");
  // With no match on record the best score is a dash, since 0 would read as a score.
  EXPECT_EQ(Label(page.Values[4]), "-");
}

}  // namespace
}  // namespace zandivar
