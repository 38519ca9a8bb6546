#pragma once

#include <string_view>

namespace zandivar {

// CardIndex of a card written as on its face file, "AH", "10S", "2C", "KD"
// (read from the game's own table of face file names). An unknown name
// throws std::invalid_argument.
int CardId(std::string_view name);

}  // namespace zandivar
