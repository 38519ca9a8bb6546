#pragma once

#include <iosfwd>
#include <string>

#include "state/game.h"

namespace zandivar {

// The archive of the pictures drawn at render scale k: "res117.pak" for 1,
// "res117-2x.pak" to "res117-4x.pak" above.
std::string ScaledPakName(int k);

// The render scale the table should be drawn at: 1 unless g.SharpTable, else
// the smallest that covers the output the display opens on, at most what the
// display shows cheaply.
int ChooseRenderScale(Game& g);

// Unpacks the archive of g.RenderScale. A missing or damaged archive of a
// scale above 1 is no error: the next lower one is tried, g.RenderScale
// follows, and one line on log says so. Scale 1 fails as UnpackResources does.
void UnpackScaledResources(Game& g, std::ostream& log);

}  // namespace zandivar
