#pragma once

namespace zandivar::testing {

// True once GTK is up on a display: the one in DISPLAY, or a private Xvfb
// (800 x 600) that this test program starts on a free display number.
bool DialogDisplayReady();

}  // namespace zandivar::testing
