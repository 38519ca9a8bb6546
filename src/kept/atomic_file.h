#pragma once

#include <string>

namespace zandivar {

// Replaces path with text so that at every moment the file is either the old
// one or the new one, whole: a temporary file in the same folder, flushed to the
// disk, then renamed over the old one. Creates the folder when missing. False
// with error set when the file could not be written (read-only, disk full).
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace zandivar
