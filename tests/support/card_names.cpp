/*
 * Turns a card's short name into its index by searching the game's own file names.
 */
#include "support/card_names.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/headless/headless_platform.h"
#include "state/card_tables.h"
#include "state/game.h"

namespace zandivar {

int CardId(std::string_view name) {
  // Built once, on the first call; the temporary game is then dropped.
  static const std::array<std::string, 56> files = [] {
    HeadlessPlatform sys;
    auto g = std::make_unique<Game>(sys);
    SetCardFileNames(*g);
    return g->CardFileNames;
  }();
  const std::string file = std::string(name) + ".BMP";
  // Only the first 52 entries are card faces.
  for (int c = 0; c < 52; ++c)
    if (files[static_cast<size_t>(c)] == file) return c;
  throw std::invalid_argument("unknown card " + std::string(name));
}

}  // namespace zandivar
