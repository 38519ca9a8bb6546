#pragma once

#include <array>
#include <string>

#include "state/game.h"

namespace zandivar {

// The 30 opponent names, each four characters.
extern const std::array<std::string, 30> OpponentNames;

// Face file names of every CardIndex and the contract image names; then BuildCardTables.
void SetCardFileNames(Game& g);
// CardSuit, CardRank and RankOrder read back from the file names; the seat constants.
void BuildCardTables(Game& g);
// Two different names for the opponents.
void PickOpponentNames(Game& g);

}  // namespace zandivar
