#pragma once

#include <gtk/gtk.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/startup_dialog.h"

namespace zandivar {

// Prepares GTK for the options dialog: the X11 backend (the one SDL takes
// first), numbers kept in the C locale. False when there is no display.
bool InitDialogToolkit();
// Lets GTK finish pending work, so a hidden or destroyed window really leaves
// the screen before the game window opens.
void DrainDialogEvents();
// A modal GTK message box with an OK button.
void ShowDialogMessage(GtkWindow* parent, GtkMessageType type, const std::string& text,
                       const std::string& title);

// The options dialog. The constructor builds it and runs its opening handler
// without showing it; ShowModal shows it and waits for Start, Exit or the close box.
class FrmStartup final : public StartupDialog {
 public:
  FrmStartup();
  ~FrmStartup() override;
  FrmStartup(const FrmStartup&) = delete;
  FrmStartup& operator=(const FrmStartup&) = delete;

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
  std::array<GtkWidget*, 6> KeysLabels{};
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
  GtkWidget* Option5 = nullptr;
  GtkWidget* Option6 = nullptr;
  GtkWidget* Option7 = nullptr;
  std::array<GtkWidget*, 3> VariantDescriptions{};
  GtkWidget* Label3 = nullptr;    // the version
  GtkWidget* Command1 = nullptr;  // Start
  GtkWidget* Command2 = nullptr;  // Exit

  // Dialog fields.
  bool UnloadEndsProgram = false;
  int CurrentTab = 0;

  // The link label's message box; tests replace it to see what it would say.
  std::function<void(const std::string& text, const std::string& title)> InformationBox;

  // The controls' values as the start button reads them.
  StartupChoices ReadChoices() const;
  // Shows Frame1(CurrentTab) and hides the other pages' frames.
  void ShowTabs();
  // The handlers, callable directly.
  void OnOptionChanged();
  void OnLinkClicked();

 private:
  void Build();
  void FormLoad();
  void Destroy();
};

// The response codes of the dialog's buttons.
inline constexpr int kResponseStart = 1;
inline constexpr int kResponseExit = 2;

}  // namespace zandivar
