// The options dialog's part in what the game remembers: the settings as the
// last run left them, the Resume button (or the line saying another copy
// plays the match left) and the statistics page.
#include <memory>
#include <string>

#include "dialog/gtk/frm_startup.h"
#include "platform/translation.h"

namespace zandivar {

std::string ResumeCaption(int deal) {
  // TRANSLATORS: the button beside Start when a match was left; %d is its deal.
  return Format(Tr("Resume match (deal %d of 12)"), deal);
}

std::string NewMatchQuestion(int deal) {
  return Format(Tr("Start a new match? The match you left in deal %d of 12 will be given up."),
                deal);
}

bool AskDialogQuestion(GtkWindow* parent, const std::string& question) {
  GtkWidget* box = gtk_message_dialog_new(
      parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_QUESTION, GTK_BUTTONS_YES_NO, "%s", question.c_str());
  gtk_window_set_title(GTK_WINDOW(box), "Zandivar");
  const int answer = gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  DrainDialogEvents();
  return answer == GTK_RESPONSE_YES;
}

void FrmStartup::Prepare(const GameSettings& initial, const StartupOffer& offer) {
  if (!Window) return;
  prepared_ = initial;
  ShowSettings(initial);
  OnOptionChanged();

  if (offer.MatchPlayedElsewhere && !ElsewhereNote) {
    // Above the version, below the pages: what Start does is said before it is pressed.
    ElsewhereNote = gtk_label_new(Tr(MatchPlayedElsewhereText));
    gtk_label_set_line_wrap(GTK_LABEL(ElsewhereNote), TRUE);
    gtk_label_set_xalign(GTK_LABEL(ElsewhereNote), 0.0f);
    gtk_label_set_max_width_chars(GTK_LABEL(ElsewhereNote), 70);
    gtk_box_pack_end(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(Window))), ElsewhereNote, FALSE,
                     FALSE, 0);
    gtk_widget_show(ElsewhereNote);
  }
  ResumeDeal = offer.ResumeDeal;
  if (ResumeDeal > 0 && !Command3) {
    Command3 = gtk_dialog_add_button(GTK_DIALOG(Window), ResumeCaption(ResumeDeal).c_str(),
                                     kResponseResume);
    gtk_dialog_set_default_response(GTK_DIALOG(Window), kResponseResume);
  }
  if (!StatisticsTab) {
    StatisticsTab = std::make_unique<StatisticsPage>(GTK_NOTEBOOK(SSTab1));
    StatisticsTab->Confirm = [this](const std::string& q) { return Question(q); };
  }
  StatisticsTab->OnReset = offer.ResetStatistics;
  StatisticsTab->Show(offer.Stats);
}

}  // namespace zandivar
