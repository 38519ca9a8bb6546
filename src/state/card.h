/*
 * Plain value records for the cards, slots, buttons, banners and players of a game. Every field
 * has a default, so a new record starts zeroed and unused. The defaulted comparisons take in each
 * field, so one added later is compared too; floats must match exactly.
 */
#pragma once

namespace zandivar {

// One card on the table, in a pile or in a hand. Integer fields are int, Single float.
struct Card {
  float XPos = 0;
  float YPos = 0;
  int CardIndex = 0;
  bool InUse = false;
  bool Selected = false;
  bool FaceUp = false;
  bool Moving = false;
  float TargetX = 0;
  float TargetY = 0;
  // Distance per step without a sign; DirX and DirY carry the sign.
  float StepX = 0;
  float StepY = 0;
  int DirX = 0;
  int DirY = 0;
  // The resting place, which may differ from the drawn XPos and YPos.
  int HomeX = 0;
  int HomeY = 0;
  int Width = 0;
  int Height = 0;
  bool Gathered = false;
  int SlotIndex = 0;

  bool operator==(const Card&) const = default;
};

struct TableSlot {
  int X = 0;
  int Y = 0;
  bool Taken = false;

  bool operator==(const TableSlot&) const = default;
};

struct MenuButton {
  int XPos = 0;
  int YPos = 0;
  int Width = 0;
  int Height = 0;
  bool Shown = false;

  bool operator==(const MenuButton&) const = default;
};

struct SeatBanner {
  bool Shown = false;
  float XPos = 0;
  float YPos = 0;
  int Image = 0;

  bool operator==(const SeatBanner&) const = default;
};

struct PlayerRecord {
  bool SuitHeld[4] = {};
  int DiscardIds[15] = {};
  int DiscardSlots[15] = {};
  bool ContractUsed[7] = {};
  bool ExchangeDone = false;
  int DiscardTotal = 0;
  int Quota = 0;
  int OwnDiscards[16] = {};
  int OwnDiscardCount = 0;

  bool operator==(const PlayerRecord&) const = default;
};

}  // namespace zandivar
