#pragma once

#include <string>

namespace zandivar {

// Replaces path with text so that at every moment the file is either the old
// one or the new one, whole: a temporary file in the same folder, flushed to the
// disk, then renamed over the old one. A path that is a link is written
// through: its target is replaced and the link stays. Creates the folder when
// missing. False with error set when the file could not be written
// (read-only, disk full, a file where its folder should be).
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace zandivar
