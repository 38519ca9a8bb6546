#pragma once

#include <gtk/gtk.h>

#include <array>
#include <functional>
#include <string>

#include "kept/statistics.h"
#include "platform/translation.h"

namespace zandivar {

// The dialog's "Statistics" page: the human's record over every run against the
// Classic or the Expert opponents, as the player picks, and a Reset button
// that asks first (and resets both).
class StatisticsPage {
 public:
  // Builds the page and appends it to the notebook.
  explicit StatisticsPage(GtkNotebook* notebook);

  void Show(const Statistics& statistics);

  GtkWidget* Frame = nullptr;
  GtkWidget* ClassicButton = nullptr;
  GtkWidget* ExpertButton = nullptr;
  // Values by row: matches played, won, lost, left unfinished, best and worst
  // final total, current and longest run of wins.
  std::array<GtkWidget*, 8> Values{};
  // Per kind of deal: deals, quota made exactly, over, under.
  std::array<std::array<GtkWidget*, 4>, kDealKinds> DealValues{};
  GtkWidget* ResetButton = nullptr;

  // Called once the player has confirmed the reset.
  std::function<void()> OnReset;
  // The question before a reset; tests replace it with their answer.
  std::function<bool(const std::string& question)> Confirm;

 private:
  Statistics shown_;
};

// Translated where shown.
inline constexpr const char* kStatisticsCaption = TrNoop("Statistics");
inline constexpr const char* kClassicRecordCaption = TrNoop("Against Classic opponents");
inline constexpr const char* kExpertRecordCaption = TrNoop("Against Expert opponents");
inline constexpr const char* kResetQuestion =
    TrNoop("Reset the statistics? Every count goes back to zero.");

}  // namespace zandivar
