#pragma once

#include <gtk/gtk.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/startup_dialog.h"
#include "dialog/gtk/dialog_texts.h"
#include "dialog/gtk/message_box.h"
#include "dialog/gtk/statistics_page.h"

namespace zandivar {

// Prepares GTK for the options dialog: the X11 backend (the one SDL takes
// first), numbers kept in the C locale. False when there is no display.
bool InitDialogToolkit();
// Lets GTK finish pending work, so a hidden or destroyed window really leaves
// the screen before the game window opens.
void DrainDialogEvents();

// The options dialog. The constructor builds it and runs its opening handler
// without showing it; ShowModal shows it and waits for Start, Exit or the close box.
class FrmStartup final : public StartupDialog {
 public:
  FrmStartup();
  ~FrmStartup() override;
  FrmStartup(const FrmStartup&) = delete;
  FrmStartup& operator=(const FrmStartup&) = delete;

  void Prepare(const GameSettings& initial, const StartupOffer& offer) override;
  std::optional<StartupChoices> ShowModal() override;
  void Close() override;
  void ShowError(const std::string& text) override;

  // The controls, under their window names; valid while Window is set (null once
  // the dialog is closed).
  GtkWidget* Window = nullptr;
  GtkWidget* SSTab1 = nullptr;
  std::array<GtkWidget*, 6> Frame1{};
  GtkWidget* Banner = nullptr;
  GtkWidget* Option4 = nullptr;
  GtkWidget* Option2 = nullptr;
  std::array<GtkWidget*, 2> DeckDescriptions{};
  std::array<GtkWidget*, 2> Image2{};
  std::array<GtkWidget*, KeysLines.size()> KeysLabels{};
  GtkWidget* Text1 = nullptr;  // the rules
  GtkWidget* RulesSource = nullptr;
  GtkWidget* Label11 = nullptr;  // the link label (inside an event box)
  GtkWidget* Label11Box = nullptr;
  std::array<GtkWidget*, 9> CreditLabels{};
  GtkWidget* LicenceView = nullptr;
  GtkWidget* Check3 = nullptr;
  GtkWidget* Check3Note = nullptr;
  GtkWidget* Check2 = nullptr;
  GtkWidget* SharpTable = nullptr;
  GtkWidget* Check1 = nullptr;
  GtkWidget* Check4 = nullptr;  // "Sound"
  GtkWidget* Check5 = nullptr;  // "Show hints on the table"
  GtkWidget* Check5Note = nullptr;
  GtkWidget* ClassicOpponents = nullptr;
  GtkWidget* ExpertOpponents = nullptr;
  GtkWidget* Option5 = nullptr;
  GtkWidget* Option6 = nullptr;
  GtkWidget* Option7 = nullptr;
  std::array<GtkWidget*, 3> VariantDescriptions{};
  GtkWidget* Label3 = nullptr;    // the version
  GtkWidget* Command1 = nullptr;  // Start
  GtkWidget* Command2 = nullptr;  // Exit
  GtkWidget* Command3 = nullptr;  // Resume, beside Start when a match was left
  // Says that another copy of the game plays the match left (Start plays one not kept).
  GtkWidget* ElsewhereNote = nullptr;
  std::unique_ptr<StatisticsPage> StatisticsTab;
  int ResumeDeal = 0;  // the deal of the match left unfinished, 0 for none

  // Dialog fields.
  bool UnloadEndsProgram = false;
  int CurrentTab = 0;

  // The link label's message box; tests replace it to see what it would say.
  std::function<void(const std::string& text, const std::string& title)> InformationBox;
  // Opens an address in the web browser; false when none opened. Tests replace it.
  std::function<bool(const std::string& address)> OpenInBrowser;
  // A yes/no question (before a saved match is given up, before a reset).
  std::function<bool(const std::string& question)> Question;

  // The settings in their controls (setting_controls.cpp joins each to its own).
  void ShowSettings(const GameSettings& settings);
  // The settings as the start button reads them: the controls, over what the
  // dialog was prepared with.
  GameSettings ReadSettings() const;
  // Shows Frame1(CurrentTab) and hides the other pages' frames.
  void ShowTabs();
  // The handlers, callable directly.
  void OnOptionChanged();
  void OnLinkClicked();

 private:
  void Build();
  void FormLoad();
  void Destroy();

  GameSettings prepared_;
};

// The response codes of the dialog's buttons.
inline constexpr int kResponseStart = 1;
inline constexpr int kResponseExit = 2;
inline constexpr int kResponseResume = 3;

std::string ResumeCaption(int deal);
std::string NewMatchQuestion(int deal);
// A modal question with Yes and No; true for Yes.
bool AskDialogQuestion(GtkWindow* parent, const std::string& question);

}  // namespace zandivar
