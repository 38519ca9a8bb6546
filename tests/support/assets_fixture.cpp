/*
 * Builds a game with its pictures and sounds loaded from a copy of a built archive in a temporary
 * folder. The constructor does the whole job in order: copy, settings, unpack, load, remove the
 * unpacked files. A step that fails ends the loading, and its reason is kept in error_ and
 * reported as a test failure.
 */
#include "support/assets_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/scaled_unpacking.h"
#include "resources/pak_archive_format.h"
#include "resources/scaled_pak.h"
#include "resources/unpack_resources.h"
#include "table/load_assets.h"

#ifndef ZANDIVAR_BINARY_DIR
#define ZANDIVAR_BINARY_DIR "."
#endif

namespace zandivar {

std::string BuiltPakPath() {
  return std::string(ZANDIVAR_BINARY_DIR) + "/" + kPakFileName;
}

LoadedAssets::LoadedAssets(const std::string& deck, uint64_t seed, PixelScale scale)
    : sys(seed), game(std::make_unique<Game>(sys)), g(*game) {
  TempFolder folder;
  if (folder.Path().empty()) {
    error_ = "no temporary folder";
    ADD_FAILURE() << error_;
    return;
  }
  std::error_code ec;
  const std::string pak =
      std::string(ZANDIVAR_BINARY_DIR) + "/" + ScaledPakName(scale.WholeAbove());
  // Whatever the scale, the copy gets the one name kPakFileName. That name is joined straight on,
  // so Path() has to end in a separator.
  std::filesystem::copy_file(pak, folder.Path() + kPakFileName, ec);
  if (ec) {
    error_ = "cannot copy " + pak + ": " + ec.message();
    ADD_FAILURE() << error_;
    return;
  }
  g.AppPath = folder.Path();
  g.ResolutionTag = "800x600";
  g.DeckFolder = deck;
  g.RenderScale = scale;
  g.PictureScale = scale.WholeAbove();
  sys.SetRenderScale(scale);
  sys.OpenSound();
  ResourceUnpacker unpacker(g.AppPath);
  try {
    UnpackResources(g, unpacker);
    LoadSounds(g);
    LoadImages(g);
    RemoveUnpackedResources(g, unpacker);
  } catch (const ProgramExit&) {
    // When the program ends itself, its last message, if there is one, serves as the reason.
    error_ = sys.Messages().empty() ? "the program ended" : sys.Messages().back().Text;
  } catch (const std::exception& e) {
    error_ = e.what();
  }
  if (!error_.empty()) ADD_FAILURE() << "loading the assets failed: " << error_;
}

}  // namespace zandivar
