#pragma once

#include <string>

namespace zandivar {

// The archive of the pictures drawn at render scale k: "res117.pak" for 1,
// "res117-2x.pak" to "res117-4x.pak" above. The archive builder names the
// archives it writes with it too.
std::string ScaledPakName(int k);

}  // namespace zandivar
