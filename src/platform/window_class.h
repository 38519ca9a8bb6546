#pragma once

namespace zandivar {

// The X11 WM_CLASS of the game's windows, the options dialog's and the
// table's alike: desktops group them by it and match them to the menu entry,
// whose StartupWMClass names the class (data/zandivar.desktop.in).
inline constexpr char WindowInstanceName[] = "zandivar";
inline constexpr char WindowClassName[] = "Zandivar";

}  // namespace zandivar
