#pragma once

#include <string>

namespace zandivar {

// The window icon's file in the data folder (beside the archive).
inline constexpr const char* WindowIconFileName = "zandivar.png";

// Gives every GTK window of the program (the options dialog, its message
// boxes) the icon from dataFolder; without the file they keep the default.
void SetDefaultWindowIcon(const std::string& dataFolder);

}  // namespace zandivar
