/*
 * Starts the cards' movements and their sounds: each move works out a target and hands it to
 * AimCard with a number of steps. Single cards get there through SetMotion, trick cards through
 * AimTrickCard, which adds scatter. MoveCard, PlayToTable, GatherTrick and SendTrickToPile return
 * at once while any card is moving, so a caller has to wait for one move to end before the next
 * can start.
 */
#include "flow/card_motion.h"

#include <cmath>

#include "platform/platform.h"
#include "platform/rounding.h"
#include "state/card_moves.h"
#include "state/state_names.h"

namespace zandivar {
namespace {

// A trick card's motion of GatherTrick and SendTrickToPile: scattered target,
// AnimSteps steps.
void AimTrickCard(Game& g, Card& card, float x, float y) {
  const int dx = RandomWhole(g, g.GatherScatterX);
  const int dy = RandomWhole(g, g.GatherScatterY);
  AimCard(card, static_cast<float>(dx) + x, static_cast<float>(dy) + y, g.AnimSteps);
}

void PlayOneOf(Game& g, SoundBuffer a, SoundBuffer b, SoundBuffer c) {
  const int k = RandomWhole(g, 3);
  g.Sys->PlaySound(k == 0 ? a : (k == 1 ? b : c), false);
}

}  // namespace

void SetMotion(Game& g, Card& card, int x, int y) {
  int n = g.DealSteps;
  // Whole division: 25 steps with a divisor of 2 become 12. The divisor must not be zero.
  if (g.GameState == kStateDealingCards) n = n / g.DealSpeedDivisor;
  AimCard(card, static_cast<float>(x), static_cast<float>(y), n);
}

void MoveCard(Game& g, Card& card, int x, int y) {
  if (AnyCardMoving(g)) return;
  PlayCardSound(g);
  SetMotion(g, card, x, y);
}

void PlayToTable(Game& g, Card& card) {
  if (AnyCardMoving(g)) return;
  PlayCardSound(g);
  const int s = g.ActivePlayer;
  const double r1 = Rnd(g);
  const double r2 = Rnd(g);
  const int x = WholePart(g.PlayScatterX * r1) + g.TableSlots[s].X;
  const int y = WholePart(g.PlayScatterY * r2) + g.TableSlots[s].Y;
  SetMotion(g, card, x, y);
  // The card remembers its slot so that SendTrickToPile can free it again.
  card.SlotIndex = s;
  g.TableSlots[s].Taken = true;
}

void DealToHandSlot(Game& g, int slot, Card& card, int seat) {
  int x = 0, y = 0;
  switch (seat) {
    case 0:
      card.FaceUp = true;
      x = g.DealX0 + g.DealStep0 * slot;
      y = g.DealY0;
      break;
    case 1:
      card.FaceUp = false;
      x = g.HandX1 + g.HandStep1 * slot;
      y = g.HandY1;
      break;
    case 2:
      card.FaceUp = false;
      x = g.HandX2 + g.HandStep2 * slot;
      y = g.HandY2;
      break;
    default:
      return;  // the spare-hand seat is never dealt to
  }
  MoveCard(g, card, x, y);
}

void DealToSeat(Game& g, Card& card, int seat) {
  if (seat < 0 || seat > 2) return;
  DealToHandSlot(g, g.HandCountOf(seat), card, seat);
}

void DealToTalon(Game& g, Card& card) {
  const double r1 = Rnd(g);
  const double r2 = Rnd(g);
  // TalonCount is the index of the next free place; only its home position is read, and the count
  // is not raised here.
  const Card& place = g.Talon[g.TalonCount];
  const int x = WholePart(g.DiscardScatterX * r1) + place.HomeX;
  const int y = WholePart(g.DiscardScatterY * r2) + place.HomeY;
  MoveCard(g, card, x, y);
}

void TurnUpTrump(Game& g, Card& card) {
  card.FaceUp = true;
  card.InUse = true;
  g.TrumpCardX = RoundHalfEven(card.XPos);
  g.TrumpCardY = RoundHalfEven(card.YPos);
  // Two targets come from the card's present position: from (100, 50) it moves to (110, 240) now,
  // and TuckTrumpUnder later sends it to (100, 110).
  g.TrumpRestX = g.TrumpCardX;
  g.TrumpRestY = g.TrumpCardY + 60;
  MoveCard(g, card, g.TrumpCardX + 10, g.TrumpCardY + 190);
}

void TuckTrumpUnder(Game& g, Card& card) {
  card.FaceUp = true;
  card.InUse = true;
  MoveCard(g, card, g.TrumpRestX, g.TrumpRestY);
}

void GatherTrick(Game& g, float x, float y) {
  if (AnyCardMoving(g)) return;
  PlayCardSound(g);
  for (int i = 0; i < g.TrickCount; ++i) {
    // The winning card stays where it is and the others move to the given point.
    if (i == g.WinningCardPos) continue;
    Card& c = g.TrickCards[i];
    c.FaceUp = true;
    AimTrickCard(g, c, x, y);
  }
}

void SendTrickToPile(Game& g, int x, int y) {
  if (AnyCardMoving(g)) return;
  PlaySignSound(g);
  for (int i = 0; i < g.TrickCount; ++i) {
    Card& c = g.TrickCards[i];
    // The last card of the trick goes even when it is not marked as gathered; other cards go only
    // if they are.
    if (!c.Gathered && i != g.TrickCount - 1) continue;
    c.FaceUp = false;
    AimTrickCard(g, c, static_cast<float>(x), static_cast<float>(y));
    g.TableSlots[c.SlotIndex].Taken = false;
  }
}

void PlayCardSound(Game& g) {
  PlayOneOf(g, g.SndCardFlip1, g.SndCardFlip2, g.SndCardFlip3);
}

void PlaySignSound(Game& g) {
  PlayOneOf(g, g.SndSign1, g.SndSign2, g.SndSign3);
}

void SetTableSlots(Game& g) {
  const int reference[3][2] = {{420, g.SlotBaseY - 20}, {480, 210}, {360, 210}};
  // Positions are worked out at 1024 x 768 and scaled down if needed: seat 1 is at (545, 145), or
  // (426, 113) at 800 x 600.
  for (int s = 0; s < 3; ++s) {
    double x = reference[s][0] + 65;
    double y = reference[s][1] - 65;
    if (g.ResolutionTag == "800x600") {
      x = RoundHalfEven(x * 800.0 / 1024.0);
      y = RoundHalfEven(y * 600.0 / 768.0);
    }
    g.TableSlots[s].X = static_cast<int>(x);
    g.TableSlots[s].Y = static_cast<int>(y);
  }
  for (int i = 0; i <= 29; ++i) g.TableSlots[i].Taken = false;
}

}  // namespace zandivar
