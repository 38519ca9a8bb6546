#pragma once

#include <string>

#include "platform/translation.h"

namespace zandivar {

// What the player can do about a failure; every message ends with one of these.
enum class Remedy {
  Reinstall,       // a missing or damaged game file
  FreeSpace,       // the disk is full
  WritableFolder,  // no folder the game may write its temporary files to
};

inline std::string RemedyAdvice(Remedy remedy) {
  switch (remedy) {
    case Remedy::Reinstall:
      return Tr("The game files are damaged or incomplete: reinstall the game.");
    case Remedy::FreeSpace:
      return Tr("The disk is full: free some space, then start the game again.");
    case Remedy::WritableFolder:
      return Tr(
          // TRANSLATORS: XDG_CACHE_HOME is the name of a setting of the system.
          "Set XDG_CACHE_HOME to a folder you may write to, or make the game's "
          "folder writable, then start the game again.");
  }
  return "";
}

// The platform's failure message: heading, error number, description, CR LF between.
inline std::string PlatformErrorText(const std::string& routine, long number,
                                     const std::string& description) {
  // TRANSLATORS: %s is the name of a routine of the game, as "LoadSound".
  return Format(Tr("Error in function %s() "), routine) + "\r\n" +
         Format(Tr("Error Number: %d"), number) + "\r\n" + description;
}

// The same followed by the advice for its cause, a blank line between.
inline std::string PlatformErrorText(const std::string& routine, long number,
                                     const std::string& description, Remedy remedy) {
  return PlatformErrorText(routine, number, description) + "\r\n\r\n" + RemedyAdvice(remedy);
}

// A library's message as a clause of our own sentence: without its final stop.
inline std::string AsClause(std::string text) {
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  return text;
}

// The game's texts break lines with CR LF; message boxes and terminals want LF.
inline std::string WithoutCarriageReturns(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

}  // namespace zandivar
