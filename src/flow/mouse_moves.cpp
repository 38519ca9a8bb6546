/*
 * Translates mouse clicks into human moves and makes them. The two click-to-move functions only
 * read the game and return a move that does nothing when the click has no permitted meaning. The
 * pick functions apply that move and report the hand entry it concerned.
 */
#include "flow/mouse_moves.h"

#include "platform/platform.h"
#include "state/state_names.h"
#include "table/hand_hits.h"

namespace zandivar {
namespace {

bool HandEntryMove(MoveKind kind) {
  return kind == MoveKind::PlayCard || kind == MoveKind::SelectDiscard ||
         kind == MoveKind::UnselectDiscard;
}

int PickResult(Game& g, const HumanMove& move) {
  ApplyHumanMove(g, move);
  // The other moves, naming a contract for example, return -1 even though they carry an Index.
  return HandEntryMove(move.Kind) ? move.Index : -1;
}

}  // namespace

HumanMove LeftClickMove(const Game& g, int x, int y) {
  if (g.GameState == kStateAnnounceContract) {
    const HumanMove name{MoveKind::NameContract, MenuEntryAt(g, x, y)};
    return MoveAllowed(g, name) ? name : HumanMove{};
  }
  // Placed before the pause test, so the score page can be left while GamePaused is set.
  if (g.GameState == kStateEndOfMatch) return {MoveKind::NextDeal};
  if (g.Sys && g.Sys->GamePaused) return {};
  const MoveKind kind =
      g.GameState == kStateSelectDiscard ? MoveKind::SelectDiscard : MoveKind::PlayCard;
  const HandHits hits = HandEntriesAt(g, x, y, HandPlace::Drawn);
  for (int k = 0; k < hits.Count; ++k) {
    const HumanMove move{kind, hits.Entries[k]};
    // The first permitted hit wins; a refused one passes the click on to the next entry in the
    // list.
    if (MoveAllowed(g, move)) return move;
  }
  return {};
}

HumanMove RightClickMove(const Game& g, int x, int y) {
  const HandHits hits = HandEntriesAt(g, x, y, HandPlace::Resting);
  // A click on a card that is not selected still counts as unselecting, so it cannot confirm the
  // exchange by accident.
  const HumanMove move = hits.Count > 0 ? HumanMove{MoveKind::UnselectDiscard, hits.Entries[0]}
                                        : HumanMove{MoveKind::ConfirmExchange};
  return MoveAllowed(g, move) ? move : HumanMove{};
}

int LeftClickPick(Game& g, int x, int y) {
  return PickResult(g, LeftClickMove(g, x, y));
}

int RightClickPick(Game& g, int x, int y) {
  return PickResult(g, RightClickMove(g, x, y));
}

}  // namespace zandivar
