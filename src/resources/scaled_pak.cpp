/*
 * Derives each scale's archive name from kPakFileName, replacing its extension; k below 1 counts
 * as 1.
 */
#include "resources/scaled_pak.h"

#include "resources/pak_archive_format.h"

namespace zandivar {

std::string ScaledPakName(int k) {
  if (k <= 1) return kPakFileName;
  const std::string plain = kPakFileName;
  return plain.substr(0, plain.rfind('.')) + "-" + std::to_string(k) + "x.pak";
}

}  // namespace zandivar
