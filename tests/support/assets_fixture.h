#pragma once

// Loading the real assets from the built archive for tests: the archive is
// unpacked into a fresh temporary folder, g.AppPath points at it, LoadSounds
// and LoadImages run on a HeadlessPlatform, and the folder is removed again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/headless/headless_platform.h"
#include "state/game.h"
#include "support/temp_folder.h"

namespace zandivar {

// The archive the build writes beside the game binary.
std::string BuiltPakPath();

// A game with every asset loaded, for the deck folder given ("Royal" or
// "Roya2"), at the render scale given: the back buffer takes it, the pictures
// come from the archive of the whole scale at or above it. ResolutionTag is "800x600"; sound is
// open. Any failure is a test failure (Error() tells what), and the game then has no assets.
class LoadedAssets {
 public:
  explicit LoadedAssets(const std::string& deck = "Royal", uint64_t seed = 1,
                        PixelScale scale = {});
  HeadlessPlatform sys;
  std::unique_ptr<Game> game;
  Game& g;
  const std::string& Error() const { return error_; }

 private:
  std::string error_;
};

// A GoogleTest fixture around LoadedAssets with the "Royal" deck.
class AssetsFixture : public ::testing::Test {
 protected:
  LoadedAssets assets{"Royal"};
  Game& g = assets.g;
  HeadlessPlatform& sys = assets.sys;
};

}  // namespace zandivar
