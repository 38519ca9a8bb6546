#pragma once

#include "state/store_aids.h"
#include "state/store_assets.h"
#include "state/store_cards.h"
#include "state/store_flow.h"
#include "state/store_layout.h"
#include "state/store_opponents.h"
#include "state/store_settings.h"

namespace zandivar {

class Platform;
class FrameComposer;

// The one store of a match. Every routine works on it by reference; values keep
// the names the rest of the game uses (g.HandHuman, g.Players[s].Quota, ...).
struct Game : SettingsStore,
              FilesStore,
              CardStore,
              LayoutStore,
              FlowStore,
              AssetStore,
              AidStore,
              OpponentStore {
  explicit Game(Platform& sys) : Sys(&sys) {}

  Platform* Sys;
  // Off in tools that play matches without painting.
  bool DrawingEnabled = true;
  // When set, a frame is composed only where it differs from the last one;
  // otherwise every frame is drawn whole.
  FrameComposer* Composer = nullptr;
};

// Uniform in [0, 1), from the platform's random source.
double Rnd(Game& g);
// A whole number 0..n-1: the whole part of n times a draw.
int RandomWhole(Game& g, int n);

}  // namespace zandivar
