#pragma once

#include <optional>

#include "kept/kept_file.h"
#include "kept/saved_match.h"

namespace zandivar {

// saved-match.ini: a match left unfinished. A save with any bad value cannot
// be resumed at all: it is set aside whole. Keys the game does not know stay
// in the file whenever it is written.
std::optional<SavedMatch> ReadSavedMatchFile(KeptFile& file);
void WriteSavedMatchFile(KeptFile& file, const SavedMatch& match);

}  // namespace zandivar
