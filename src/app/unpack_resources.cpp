#include "app/unpack_resources.h"

namespace zandivar {

void UnpackResources(Game& g) { (void)g; }

void RemoveUnpackedResources(Game& g) { (void)g; }

std::string ChooseResourceFolder(const Game& g) { return g.AppPath; }

}  // namespace zandivar
