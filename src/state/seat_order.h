#pragma once

namespace zandivar {

// Seat arithmetic of the turn order (play passes to the lower seat number).
inline int SeatBelow(int seat) {
  return seat == 0 ? 2 : seat - 1;
}
inline int SeatAbove(int seat) {
  return seat == 2 ? 0 : seat + 1;
}

}  // namespace zandivar
