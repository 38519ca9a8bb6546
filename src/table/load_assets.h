#pragma once

#include <string>
#include <vector>

#include "state/game.h"

namespace zandivar {

// Loads the ten sounds from the unpacked tree, in their fixed order.
void LoadSounds(Game& g);
// Loads every picture and font from the unpacked tree, sets CardHeight for the
// chosen deck and builds the card tables. A missing picture ends the program
// through the platform's error path.
void LoadImages(Game& g);
// The deck folder LoadImages loads: "Roya2" for the second deck, "Royal" for
// any other name.
std::string LoadedDeckFolder(const Game& g);
// The files LoadImages decodes after the table picture, in its order and
// relative to the resource root (a file loaded twice is listed twice). Sets
// what LoadImages sets before it loads: CardHeight and the card tables.
std::vector<std::string> PictureNames(Game& g);
// The same files as LoadImages spells them: PicturePaths of PictureNames.
std::vector<std::string> PictureFiles(Game& g);
// AssetPaths of names, each picture with words in it taken in the catalogue's
// language (LanguageVariant of its name) where the tree has that variant, else
// in English. Like AssetPaths, callable from a thread of its own.
std::vector<std::string> PicturePaths(const Game& g, const std::vector<std::string>& names);
// Every file LoadSounds and LoadImages load, relative to the resource root:
// the table picture, the sounds, then PictureNames (which it sets up as that does).
std::vector<std::string> LoadedFileNames(Game& g);

// The folder that holds the unpacked "res" tree: ResourcePath when set
// (unpacking moved it to a writable place), else AppPath. Ends in '/'.
std::string ResourceRoot(const Game& g);
// ResourceRoot + rel ('/'-separated), each folder and file name matched without
// regard to case against what is on disk; names not found are kept as given.
std::string AssetPath(const Game& g, const std::string& rel);
// AssetPath of each of rels, each folder looked up once. Reads nothing of g
// but its resource root, so a thread of its own may call it while the game
// goes on.
std::vector<std::string> AssetPaths(const Game& g, const std::vector<std::string>& rels);

}  // namespace zandivar
