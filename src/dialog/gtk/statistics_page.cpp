/*
 * Builds a notebook page of labels once, then only rewrites their text. The constructor lays out
 * the choice of opponents, a grid of totals, a grid of deals by kind and the reset button, and
 * keeps pointers to the labels whose text changes. Show stores the statistics it is given in
 * shown_ and fills those labels from the record the radio buttons pick; switching the buttons runs
 * Show again on the stored copy. The signal handlers hold a plain pointer to the page object, so
 * it must stay at its address while its widgets can still send signals.
 */
#include "dialog/gtk/statistics_page.h"

#include "platform/translation.h"

namespace zandivar {
namespace {

// The order is shared with Values and with counts in Show, which also addresses rows 4 and 5, the
// final totals, by number.
constexpr const char* kRowNames[8] = {TrNoop("Matches played"),
                                      // TRANSLATORS: matches won.
                                      TrNoop("Won"),
                                      // TRANSLATORS: matches lost.
                                      TrNoop("Lost"), TrNoop("Left unfinished"),
                                      TrNoop("Best final total"), TrNoop("Worst final total"),
                                      TrNoop("Current run of wins"), TrNoop("Longest run of wins")};
// TRANSLATORS: the kinds of deal: trumps by a turned card, trumps named by
// the dealer, no trumps, nullo.
constexpr const char* kKindNames[kDealKinds] = {TrNoop("Turned trumps"), TrNoop("Named trumps"),
                                                TrNoop("No trumps"), TrNoop("Nullo")};
// TRANSLATORS: columns of the deals' table: how many deals, and in how many
// the quota of tricks was made exactly, passed or missed.
constexpr const char* kKindColumns[4] = {TrNoop("Deals"), TrNoop("Quota made"), TrNoop("Over"),
                                         TrNoop("Under")};

// The grid takes ownership of the label; the returned pointer is only for changing its text later.
// An xalign of 0 sets the text left, 1 right.
GtkWidget* Cell(GtkGrid* grid, const char* text, int column, int row, float xalign) {
  GtkWidget* label = gtk_label_new(text);
  gtk_label_set_xalign(GTK_LABEL(label), xalign);
  gtk_grid_attach(grid, label, column, row, 1, 1);
  return label;
}

void SetNumber(GtkWidget* label, int value) {
  gtk_label_set_text(GTK_LABEL(label), std::to_string(value).c_str());
}

}  // namespace

StatisticsPage::StatisticsPage(GtkNotebook* notebook) {
  Frame = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
  gtk_container_set_border_width(GTK_CONTAINER(Frame), 10);

  // Which opponents' record the page shows.
  GtkWidget* against = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
  // The first radio button of a group starts active, so the page opens on the Classic record.
  ClassicButton = gtk_radio_button_new_with_label(nullptr, Tr(kClassicRecordCaption));
  ExpertButton = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(ClassicButton),
                                                             Tr(kExpertRecordCaption));
  gtk_box_pack_start(GTK_BOX(against), ClassicButton, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(against), ExpertButton, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(Frame), against, FALSE, FALSE, 0);
  // Switching either way toggles the Expert button, so one connection is enough and Show runs once
  // for each change.
  g_signal_connect_swapped(ExpertButton, "toggled",
                           G_CALLBACK(+[](StatisticsPage* self) { self->Show(self->shown_); }),
                           this);

  GtkWidget* totals = gtk_grid_new();
  gtk_grid_set_column_spacing(GTK_GRID(totals), 24);
  gtk_grid_set_row_spacing(GTK_GRID(totals), 2);
  for (int i = 0; i < 8; ++i) {
    // Four rows in two pairs of columns: i = 5 gives its name column 2, row 1, and its value
    // column 3 beside it.
    Cell(GTK_GRID(totals), Tr(kRowNames[i]), (i / 4) * 2, i % 4, 0.0f);
    Values[static_cast<size_t>(i)] = Cell(GTK_GRID(totals), "0", (i / 4) * 2 + 1, i % 4, 1.0f);
  }
  gtk_box_pack_start(GTK_BOX(Frame), totals, FALSE, FALSE, 0);

  GtkWidget* deals = gtk_grid_new();
  gtk_grid_set_column_spacing(GTK_GRID(deals), 18);
  gtk_grid_set_row_spacing(GTK_GRID(deals), 2);
  gtk_widget_set_margin_top(deals, 8);
  // Column 0 and row 0 hold the headings, hence the + 1 on both indexes of the numbers.
  for (int c = 0; c < 4; ++c) Cell(GTK_GRID(deals), Tr(kKindColumns[c]), c + 1, 0, 1.0f);
  for (int k = 0; k < kDealKinds; ++k) {
    Cell(GTK_GRID(deals), Tr(kKindNames[k]), 0, k + 1, 0.0f);
    for (int c = 0; c < 4; ++c)
      DealValues[static_cast<size_t>(k)][static_cast<size_t>(c)] =
          Cell(GTK_GRID(deals), "0", c + 1, k + 1, 1.0f);
  }
  gtk_box_pack_start(GTK_BOX(Frame), deals, FALSE, FALSE, 0);

  // TRANSLATORS: the button that sets the statistics back to zero.
  ResetButton = gtk_button_new_with_label(Tr("Reset"));
  gtk_widget_set_halign(ResetButton, GTK_ALIGN_START);
  gtk_widget_set_margin_top(ResetButton, 8);
  gtk_box_pack_start(GTK_BOX(Frame), ResetButton, FALSE, FALSE, 0);
  // Confirm must be set before the button can be clicked, while OnReset may stay empty. Showing a
  // fresh Statistics also replaces shown_, so switching opponents afterwards does not bring the
  // old counts back.
  g_signal_connect_swapped(ResetButton, "clicked", G_CALLBACK(+[](StatisticsPage* self) {
                             if (!self->Confirm(Tr(kResetQuestion))) return;
                             if (self->OnReset) self->OnReset();
                             self->Show(Statistics{});
                           }),
                           this);

  gtk_widget_show_all(Frame);
  gtk_notebook_append_page(notebook, Frame, gtk_label_new(Tr(kStatisticsCaption)));
}

void StatisticsPage::Show(const Statistics& statistics) {
  shown_ = statistics;
  const bool expert = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(ExpertButton)) != FALSE;
  // The Classic record is the Statistics object itself, seen as its StrengthRecord part; the
  // Expert one is a member of it.
  const StrengthRecord& s = expert ? statistics.Expert : statistics;
  const int counts[8] = {s.MatchesPlayed, s.MatchesWon, s.MatchesLost, s.MatchesUnfinished,
                         s.BestTotal,     s.WorstTotal, s.CurrentRun,  s.LongestRun};
  for (int i = 0; i < 8; ++i) SetNumber(Values[static_cast<size_t>(i)], counts[i]);
  // Before the first finished match there is no best or worst.
  if (!s.HasFinalTotals) {
    // This has to follow the loop above, which has just written numbers into both labels.
    gtk_label_set_text(GTK_LABEL(Values[4]), "-");
    gtk_label_set_text(GTK_LABEL(Values[5]), "-");
  }
  for (size_t k = 0; k < s.Deals.size(); ++k) {
    const DealKindRecord& r = s.Deals[k];
    // Same order as kKindColumns.
    const int values[4] = {r.Played, r.Exact, r.Over, r.Under};
    for (size_t c = 0; c < 4; ++c) SetNumber(DealValues[k][c], values[c]);
  }
}

}  // namespace zandivar
