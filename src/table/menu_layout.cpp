/*
 * Places the shown contract buttons, closing the gaps that hidden ones would leave.
 */
#include "table/menu_layout.h"

namespace zandivar {

void PlaceMenuButtons(Game& g) {
  int j = 0;
  for (int k = 0; k <= 5; ++k) {
    MenuButton& b = g.MenuButtons[static_cast<size_t>(k)];
    if (!b.Shown) continue;
    b.XPos = 325;
    // The second shown button (j = 1) sits 120 above HumanHandY.
    b.YPos = g.HumanHandY - (60 * j + 60);
    ++j;
  }
}

}  // namespace zandivar
