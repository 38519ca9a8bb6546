// The one place that joins each setting (kept/game_settings.h) to its control
// in the options dialog, under the control's window name: a check box shows a
// switch; a choice has one radio button for each value.
#include "dialog/gtk/frm_startup.h"

namespace zandivar {
namespace {

struct SettingControl {
  const SettingRow* Setting;
  const char* Value;  // the choice's value the radio button stands for; null for a check box
  GtkWidget* FrmStartup::*Control;
};

constexpr SettingControl kControls[] = {
    {SettingNamed("deck"), "Royal", &FrmStartup::Option4},
    {SettingNamed("deck"), "Roya2", &FrmStartup::Option2},
    {SettingNamed("slow_animation"), nullptr, &FrmStartup::Check3},
    {SettingNamed("windowed"), nullptr, &FrmStartup::Check2},
    {SettingNamed("sound"), nullptr, &FrmStartup::Check4},
    {SettingNamed("show_hints"), nullptr, &FrmStartup::Check5},
    {SettingNamed("sharp_table"), nullptr, &FrmStartup::SharpTable},
    {SettingNamed("opponents"), "classic", &FrmStartup::ClassicOpponents},
    {SettingNamed("opponents"), "expert", &FrmStartup::ExpertOpponents},
    {SettingNamed("use_video_memory"), nullptr, &FrmStartup::Check1},
    {SettingNamed("rule_variant"), "manni", &FrmStartup::Option5},
    {SettingNamed("rule_variant"), "trjamann", &FrmStartup::Option6},
    {SettingNamed("rule_variant"), PlayedRuleVariant, &FrmStartup::Option7},
};

consteval bool ControlsAreWhole() {
  for (const SettingControl& c : kControls)
    if (c.Setting->Switch ? c.Value != nullptr : c.Value == nullptr || !c.Setting->IsValue(c.Value))
      return false;
  return true;
}
static_assert(ControlsAreWhole(), "a check box shows a switch, a radio button a value of a choice");

bool Active(GtkWidget* button) {
  return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button)) != FALSE;
}

}  // namespace

void FrmStartup::ShowSettings(const GameSettings& s) {
  for (const SettingControl& c : kControls) {
    GtkToggleButton* button = GTK_TOGGLE_BUTTON(this->*c.Control);
    const SettingRow& row = *c.Setting;
    if (row.Switch)
      gtk_toggle_button_set_active(button, s.*row.Switch);
    else if (s.*row.Choice == c.Value)
      gtk_toggle_button_set_active(button, TRUE);  // the group's other buttons go off
  }
}

GameSettings FrmStartup::ReadSettings() const {
  GameSettings s = prepared_;
  for (const SettingControl& c : kControls) {
    const SettingRow& row = *c.Setting;
    if (row.Switch)
      s.*row.Switch = Active(this->*c.Control);
    else if (Active(this->*c.Control))
      s.*row.Choice = c.Value;
  }
  return s;
}

}  // namespace zandivar
