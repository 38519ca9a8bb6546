#pragma once

#include <stdexcept>
#include <string>

#include "platform/error_text.h"
#include "platform/translation.h"

namespace zandivar {

// A failure to start (unpacking, the game's folders); what() is a sentence for
// the player naming the file or folder and what went wrong, and remedy says
// what the player can do.
class UnpackError : public std::runtime_error {
 public:
  explicit UnpackError(const std::string& what, Remedy remedy = Remedy::Reinstall)
      : std::runtime_error(what), remedy_(remedy) {}
  Remedy remedy() const { return remedy_; }

 private:
  Remedy remedy_;
};

// "The game's resource file <archive> is damaged: <why>."
inline std::string DamagedArchiveText(const std::string& archive, const std::string& why) {
  // TRANSLATORS: the second %s says what is wrong, as "its member \"X\" does
  // not match its checksum".
  return Format(Tr("The game's resource file %s is damaged: %s."), archive, why);
}

// The remedy for a system error met while writing the game's temporary files.
Remedy RemedyForWriteError(int error);

}  // namespace zandivar
