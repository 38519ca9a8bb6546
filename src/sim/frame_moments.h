#pragma once

// Moments of a seeded match worth looking at on the table, and loading the real
// pictures from the built archive. Used by the frame tests and tools/frames.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/game.h"

namespace zandivar {

struct FrameMoment {
  std::string Name;  // also the picture's file name stem
  std::function<bool(const Game&)> Reached;
};

// In the order a match reaches them: mid-deal, the human's exchange with two
// cards selected, the contract menu, a whole trick on the table, and the score
// page after deals 1, 10 and 12.
std::vector<FrameMoment> TableMoments();

// Unpacks the archive at pakPath into a fresh temporary folder, loads every
// sound, picture and font into g and removes the folder again. Returns what
// went wrong, or "" on success.
std::string LoadPicturesFromPak(Game& g, const std::string& pakPath);

int SelectedHumanCards(const Game& g);
int ShownMenuButtons(const Game& g);

}  // namespace zandivar
