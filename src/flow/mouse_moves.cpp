/*
 * Reads a click at a point into a human move and changes nothing itself. Hand cards are looked up
 * through HandEntriesAt and checked by MoveAllowed, and a refused click becomes the default None
 * move.
 */
#include "flow/mouse_moves.h"

#include "platform/platform.h"
#include "state/state_names.h"
#include "table/hand_hits.h"

namespace zandivar {

HumanMove LeftClickMove(const Game& g, int x, int y) {
  if (g.GameState == kStateAnnounceContract) {
    const HumanMove name{MoveKind::NameContract, MenuEntryAt(g, x, y)};
    return MoveAllowed(g, name) ? name : HumanMove{};
  }
  if (g.GameState == kStateEndOfMatch) return {MoveKind::NextDeal};
  if (g.GamePaused) return {};
  // Outside the exchange the kind is PlayCard, which MoveAllowed refuses in any state but normal
  // play.
  const MoveKind kind =
      g.GameState == kStateSelectDiscard ? MoveKind::SelectDiscard : MoveKind::PlayCard;
  const HandHits hits = HandEntriesAt(g, x, y, HandPlace::Drawn);
  for (int k = 0; k < hits.Count; ++k) {
    const HumanMove move{kind, hits.Entries[k]};
    if (MoveAllowed(g, move)) return move;
  }
  return {};
}

HumanMove RightClickMove(const Game& g, int x, int y) {
  const HandHits hits = HandEntriesAt(g, x, y, HandPlace::Resting);
  // Only the top card is tried; a refusal does not pass on to the cards beneath.
  const HumanMove move = hits.Count > 0 ? HumanMove{MoveKind::UnselectDiscard, hits.Entries[0]}
                                        : HumanMove{MoveKind::ConfirmExchange};
  return MoveAllowed(g, move) ? move : HumanMove{};
}

}  // namespace zandivar
