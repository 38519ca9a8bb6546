/*
 * Recognises chosen table states in a running match and loads the real pictures for drawing them.
 * Each moment pairs a name with a predicate that only reads the Game, so the caller tests it as
 * the match advances. Loading works on a temporary copy of the archive: g's resource path points
 * at the unpacked tree while sounds and images load, then gets its old value back.
 */
#include "sim/frame_moments.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "flow/game_states.h"
#include "platform/platform.h"
#include "resources/unpack_resources.h"
#include "state/state_names.h"
#include "table/load_assets.h"

namespace zandivar {

int SelectedHumanCards(const Game& g) {
  int n = 0;
  // A Selected flag on a card not in use adds nothing.
  for (const Card& c : g.HandHuman) n += c.InUse && c.Selected;
  return n;
}

int ShownMenuButtons(const Game& g) {
  int n = 0;
  for (int k = 0; k <= 5; ++k) n += g.MenuButtons[static_cast<size_t>(k)].Shown;
  return n;
}

std::vector<FrameMoment> TableMoments() {
  // Captures deals by value, since the predicate outlives this call.
  auto scorePageAfter = [](int deals) {
    return [deals](const Game& g) {
      return g.GameState == kStateEndOfMatch && g.DealsPlayed == deals;
    };
  };
  return {
      {"01-mid-deal",
       [](const Game& g) {
         return g.DealNumber == 1 && g.GameState == kStateDealingCards && g.CardsDealt >= 20 &&
                AnyCardMoving(g);
       }},
      {"02-discards-selected",
       [](const Game& g) {
         return g.GameState == kStateSelectDiscard && g.ActivePlayer == 0 &&
                SelectedHumanCards(g) == 2 && !AnyCardMoving(g);
       }},
      {"03-contract-menu",
       [](const Game& g) { return g.ContractMenuOpen && g.GameState == kStateAnnounceContract; }},
      {"04-trick-of-three",
       [](const Game& g) {
         if (g.TrickCount != 3 || AnyCardMoving(g)) return false;
         // All three still lie in their seats' slots (not yet gathered together).
         for (int i = 0; i < 3; ++i) {
           const Card& c = g.TrickCards[static_cast<size_t>(i)];
           const TableSlot& s = g.TableSlots[static_cast<size_t>(c.SlotIndex)];
           // With a slot at X 100, a card from 90 to 130 still counts as lying there.
           if (c.XPos < s.X - 10 || c.XPos > s.X + 30 || c.YPos < s.Y - 10 || c.YPos > s.Y + 30)
             return false;
         }
         return true;
       }},
      {"05-score-page-deal-1", scorePageAfter(1)},
      {"06-score-page-deal-10", scorePageAfter(10)},
      {"07-score-page-deal-12", scorePageAfter(12)},
  };
}

std::string LoadPicturesFromPak(Game& g, const std::string& pakPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_regular_file(pakPath, ec))
    return "no archive at " + pakPath + " (build zandivar_assets)";
  std::random_device rd;
  const fs::path dir = fs::temp_directory_path(ec) /
                       ("zandivar-frames-" + std::to_string(rd()) + std::to_string(rd()));
  // An already existing folder also gives false here, so only a fresh one is used.
  if (ec || !fs::create_directories(dir, ec)) return "cannot create a temporary folder";
  std::string error;
  // Unpack looks for the archive under this name in the unpacker's folder.
  fs::copy_file(pakPath, dir / "res117.pak", ec);
  if (ec) {
    error = "cannot copy the archive: " + ec.message();
  } else {
    const std::string savedRes = g.ResourcePath;
    ResourceUnpacker unpacker(dir.string());
    try {
      g.ResourcePath = unpacker.Unpack(LoadedDeckFolder(g)).Tree->Root();
      LoadSounds(g);
      LoadImages(g);
    } catch (const UnpackError& e) {
      error = e.what();
    } catch (const ProgramExit&) {
      error = "a picture could not be loaded";
    }
    // Must come before the path is restored. If Unpack threw, the path is still the old one, which
    // this unpacker did not make, so nothing is removed.
    unpacker.Remove(g.ResourcePath);
    g.ResourcePath = savedRes;
  }
  fs::remove_all(dir, ec);
  return error;
}

}  // namespace zandivar
