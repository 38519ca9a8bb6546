#pragma once

#include "kept/game_files.h"
#include "state/flow_observer.h"

namespace zandivar {

// Follows the match the player is playing: at the start of every deal the
// match is saved as it stands, so that leaving (Escape, the close box, the
// session ending) never loses more than the deal in progress; at every deal's
// end the statistics are counted and kept, and a finished match deletes its save.
class MatchKeeper final : public FlowObserver {
 public:
  MatchKeeper(GameFiles& files, Statistics& statistics) : files_(files), statistics_(statistics) {}

  void DealStarted(const Game& g) override;
  void DealScored(const Game& g) override;

 private:
  GameFiles& files_;
  Statistics& statistics_;
};

}  // namespace zandivar
