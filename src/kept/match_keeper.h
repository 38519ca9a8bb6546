#pragma once

#include "kept/game_files.h"
#include "state/flow_observer.h"

namespace zandivar {

// Follows the match the player is playing: at the start of every deal the
// match is saved as it stands, so that leaving (Escape, the close box, the
// session ending) never loses more than the deal in progress; at every deal's
// end the deal (and a finished match) is added to the statistics, and a
// finished match deletes its save. A copy of the game that does not hold the
// saved match (GameFiles::HoldMatch) saves nothing of its match.
class MatchKeeper final : public FlowObserver {
 public:
  MatchKeeper(GameFiles& files, bool keepsMatch) : files_(files), keeps_match_(keepsMatch) {}

  void DealStarted(const Game& g) override;
  void DealScored(const Game& g) override;

 private:
  GameFiles& files_;
  bool keeps_match_;
};

}  // namespace zandivar
