#pragma once

#include <stdexcept>
#include <string>

#include "app/pak_archive_format.h"
#include "state/game.h"

namespace zandivar {

// A failure to unpack the resources; what() is a sentence for the player
// naming the file and what went wrong.
class UnpackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Unpacks the archive g.AppPath + archive into the tree "res/" (fntFonts,
// Sounds, Bitmaps, Numbers, Royal, Roya2) unless the marker file
// res/Sounds/CARD_FLIP.WAV is already there. The tree goes under g.AppPath
// when that folder is writable, else under the user's cache folder
// ($XDG_CACHE_HOME or ~/.cache, in "zandivar/"); g.ResourcePath is then set to
// that folder, and the loading and the clean-up follow it.
// Throws UnpackError for a missing or damaged archive, an unexpected
// placeholder member (after removing what was written) or a tree that cannot
// be written safely.
void UnpackResources(Game& g, const std::string& archive = kPakFileName);

// Deletes the unpacked tree when the marker file exists or the unpacking was
// aborted: every entry of the six folders, the folders and "res". Never
// follows a symbolic link: a link is removed itself, not what it points to.
void RemoveUnpackedResources(Game& g);

// The folder the tree goes under for this g.AppPath (ending in '/'): g.AppPath
// when it is writable, else the private cache folder. Throws UnpackError when
// neither can be used.
std::string ChooseResourceFolder(const Game& g);
// The same decision with the writability given: appPath, or the private cache
// folder (created if needed; refused when it is a link or not the user's own).
std::string ResourceFolderFor(const std::string& appPath, bool appPathWritable);
// UnpackResources with the tree under root (ending in '/'), which becomes
// g.ResourcePath when it is not g.AppPath.
void UnpackResourcesInto(Game& g, const std::string& root,
                         const std::string& archive = kPakFileName);

}  // namespace zandivar
