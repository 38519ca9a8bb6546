#pragma once

#include <string>

namespace zandivar {

// The platform's failure message: heading, error number, description, CR LF between.
inline std::string PlatformErrorText(const std::string& routine, long number,
                                     const std::string& description) {
  return "Error in function " + routine + "() \r\nError Number: " + std::to_string(number) +
         "\r\n" + description;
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
